#include "tivask_terminal/sync/fair_mutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace tivask::terminal {
namespace {

TEST(FairMutex, LockGuardsTheData) {
  FairMutex<int> m(0);
  std::thread a([&] {
    for (int i = 0; i < 10000; ++i) ++*m.lock();
  });
  std::thread b([&] {
    for (int i = 0; i < 10000; ++i) ++*m.lock();
  });
  a.join();
  b.join();
  EXPECT_EQ(*m.lock(), 20000);
}

TEST(FairMutex, ALeaseHolderKeepsOtherLockersOut) {
  FairMutex<int> m(0);
  auto lease = m.lease();
  std::atomic<bool> got{false};
  std::thread reader([&] {
    auto g = m.lock();
    got = true;
  });
  // The lease holder can still take the data lock itself, again and again.
  for (int i = 0; i < 100; ++i) {
    auto g = m.lock_unfair();
    ++*g;
  }
  EXPECT_FALSE(got.load());
  lease.unlock();
  reader.join();
  EXPECT_TRUE(got.load());
}

TEST(FairMutex, TheLeaseIsHandedOverInTheOrderItWasAskedFor) {
  FairMutex<int> m(0);
  std::mutex order_lock;
  std::string order;
  const auto record = [&](char who) {
    std::lock_guard hold(order_lock);
    order += who;
  };
  const auto wait_for_queue = [&](std::uint32_t length) {
    while (m.lease_queue_length() != length) std::this_thread::yield();
  };

  auto loop_lease = m.lease();
  std::thread reader([&] {
    auto guard = m.lock();
    record('r');
  });
  wait_for_queue(2);
  std::thread other([&] {
    auto guard = m.lock();
    record('o');
  });
  wait_for_queue(3);
  // The holder lets go and asks again at once, as the event loop does after
  // each read pass: it is served after those already waiting. Each locker
  // takes the data lock while it holds the lease, so the data is taken in
  // lease order too.
  loop_lease.unlock();
  {
    auto again = m.lock();
    record('l');
  }
  reader.join();
  other.join();
  EXPECT_EQ(order, "rol");
  EXPECT_EQ(m.lease_queue_length(), 0u);
}

TEST(FairMutex, TryLockFailsWhileHeld) {
  FairMutex<int> m(1);
  auto held = m.lock();
  std::thread other([&] { EXPECT_FALSE(m.try_lock_unfair().owns_lock()); });
  other.join();
}

}  // namespace
}  // namespace tivask::terminal
