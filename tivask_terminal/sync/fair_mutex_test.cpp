#include "tivask_terminal/sync/fair_mutex.h"

#include <gtest/gtest.h>

#include <atomic>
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

TEST(FairMutex, TryLockFailsWhileHeld) {
  FairMutex<int> m(1);
  auto held = m.lock();
  std::thread other([&] { EXPECT_FALSE(m.try_lock_unfair().owns_lock()); });
  other.join();
}

}  // namespace
}  // namespace tivask::terminal
