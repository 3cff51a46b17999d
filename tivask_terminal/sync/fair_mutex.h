#pragma once
// The pane's terminal lock: a data lock guarded by a lease lock. Every locker
// takes the lease first, so a reader on the UI thread queues behind the event
// loop while the loop holds the lease for a whole read pass, and the loop
// cannot starve the reader by re-taking the data lock in a tight loop.

#include <mutex>

namespace tivask::terminal {

template <class T>
class FairMutex {
 public:
  template <class... Args>
  explicit FairMutex(Args&&... args) : data_(std::forward<Args>(args)...) {}

  class Guard {
   public:
    T& operator*() const { return *data_; }
    T* operator->() const { return data_; }
    bool owns_lock() const { return lock_.owns_lock(); }

   private:
    friend class FairMutex;
    Guard(std::unique_lock<std::mutex> lock, T* data) : lock_(std::move(lock)), data_(data) {}
    std::unique_lock<std::mutex> lock_;
    T* data_;
  };

  // Lease, then data, then the lease is released.
  Guard lock() {
    std::unique_lock<std::mutex> lease(lease_);
    std::unique_lock<std::mutex> data(data_lock_);
    lease.unlock();
    return Guard(std::move(data), &data_);
  }

  // Only the lease; the event loop holds it across one read pass.
  std::unique_lock<std::mutex> lease() { return std::unique_lock<std::mutex>(lease_); }

  // Only the data lock, for a holder of the lease.
  Guard lock_unfair() { return Guard(std::unique_lock<std::mutex>(data_lock_), &data_); }

  // The data lock when it is free now; check `owns_lock()`.
  Guard try_lock_unfair() {
    std::unique_lock<std::mutex> data(data_lock_, std::try_to_lock);
    T* target = data.owns_lock() ? &data_ : nullptr;
    return Guard(std::move(data), target);
  }

 private:
  std::mutex lease_;
  std::mutex data_lock_;
  T data_;
};

}  // namespace tivask::terminal
