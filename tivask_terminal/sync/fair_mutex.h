#pragma once
// The pane's terminal lock: a data lock guarded by a lease. Every locker
// takes the lease first, so a reader on the UI thread queues behind the event
// loop while the loop holds the lease for a whole read pass. The lease is a
// ticket lock: it is handed over in the order it was asked for, so the loop
// cannot take it back ahead of a reader that is already waiting.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>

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

  // A served ticket; releasing it serves the next one.
  class [[nodiscard]] Lease {
   public:
    Lease(Lease&& other) noexcept : owner_(std::exchange(other.owner_, nullptr)) {}
    Lease& operator=(Lease&&) = delete;
    Lease(const Lease&) = delete;
    ~Lease() { unlock(); }

    bool owns_lock() const { return owner_ != nullptr; }
    void unlock() {
      if (owner_ != nullptr) std::exchange(owner_, nullptr)->serve_next();
    }

   private:
    friend class FairMutex;
    explicit Lease(FairMutex* owner) : owner_(owner) {}
    FairMutex* owner_;
  };

  // Lease, then data, then the lease is released.
  Guard lock() {
    Lease lease = this->lease();
    return Guard(std::unique_lock<std::mutex>(data_lock_), &data_);
  }

  // Only the lease, once every earlier asker has had it; the event loop
  // holds it across one read pass.
  Lease lease() {
    const std::uint32_t ticket = next_ticket_.fetch_add(1, std::memory_order_relaxed);
    for (auto serving = serving_.load(std::memory_order_acquire); serving != ticket;
         serving = serving_.load(std::memory_order_acquire)) {
      serving_.wait(serving, std::memory_order_acquire);
    }
    return Lease(this);
  }

  // Only the data lock, for a holder of the lease.
  Guard lock_unfair() { return Guard(std::unique_lock<std::mutex>(data_lock_), &data_); }

  // The data lock when it is free now; check `owns_lock()`.
  Guard try_lock_unfair() {
    std::unique_lock<std::mutex> data(data_lock_, std::try_to_lock);
    T* target = data.owns_lock() ? &data_ : nullptr;
    return Guard(std::move(data), target);
  }

  // Tickets handed out and not yet released: the holder and those waiting.
  std::uint32_t lease_queue_length() const {
    return next_ticket_.load(std::memory_order_relaxed) - serving_.load(std::memory_order_relaxed);
  }

 private:
  void serve_next() {
    serving_.fetch_add(1, std::memory_order_release);
    serving_.notify_all();
  }

  // Both wrap around together; only equality is compared.
  std::atomic<std::uint32_t> next_ticket_{0};
  std::atomic<std::uint32_t> serving_{0};
  std::mutex data_lock_;
  T data_;
};

}  // namespace tivask::terminal
