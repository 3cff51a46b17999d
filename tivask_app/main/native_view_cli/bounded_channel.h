#pragma once
// A channel of at most `capacity` messages between sender threads and one
// receiver. A full channel makes senders wait, which in turn makes a child
// process block on its full pipe, so memory stays bounded. The channel ends
// for the receiver once every sender is done; when the receiver closes it,
// waiting and later sends fail at once so no sender stays blocked.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace tivask::app {

template <class T>
class BoundedChannel {
 public:
  BoundedChannel(std::size_t capacity, std::size_t senders) : capacity_(capacity), senders_(senders) {}

  // False when the receiver has gone away.
  bool send(T value) {
    std::unique_lock lock(mutex_);
    not_full_.wait(lock, [&] { return receiver_closed_ || queue_.size() < capacity_; });
    if (receiver_closed_) return false;
    queue_.push_back(std::move(value));
    not_empty_.notify_one();
    return true;
  }

  void sender_done() {
    std::lock_guard lock(mutex_);
    if (senders_ > 0) --senders_;
    not_empty_.notify_all();
  }

  enum class Receive { message, ended, timed_out };

  Receive receive(T& out, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    if (!not_empty_.wait_for(lock, timeout, [&] { return !queue_.empty() || senders_ == 0; }))
      return Receive::timed_out;
    if (queue_.empty()) return Receive::ended;
    out = std::move(queue_.front());
    queue_.pop_front();
    not_full_.notify_one();
    return Receive::message;
  }

  void close_receiver() {
    std::lock_guard lock(mutex_);
    receiver_closed_ = true;
    queue_.clear();
    not_full_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable not_full_;
  std::condition_variable not_empty_;
  std::deque<T> queue_;
  std::size_t capacity_;
  std::size_t senders_;
  bool receiver_closed_ = false;
};

}  // namespace tivask::app
