#include "tivask_terminal/tty/poller.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

namespace tivask::tty {
namespace {

using namespace std::chrono_literals;

struct PipePair {
  UniqueFd read;
  UniqueFd write;
  PipePair() {
    int fds[2];
    EXPECT_EQ(::pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0);
    read.reset(fds[0]);
    write.reset(fds[1]);
  }
};

TEST(Poller, ReportsReadinessByKeyAndTimesOutWhenIdle) {
  auto poller = Poller::create();
  ASSERT_TRUE(poller) << poller.error().what();
  PipePair pipe;
  ASSERT_TRUE((*poller)->add(pipe.read.get(), 7, Interest{.readable = true}));
  ASSERT_TRUE((*poller)->add(pipe.write.get(), 9, Interest{}));

  std::vector<PollEvent> events;
  ASSERT_TRUE((*poller)->wait(events, 0ms));
  EXPECT_TRUE(events.empty());

  ASSERT_EQ(::write(pipe.write.get(), "x", 1), 1);
  ASSERT_TRUE((*poller)->wait(events, 1s));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, 7u);
  EXPECT_TRUE(events[0].readable);

  // Writable interest switched on later is reported at once.
  ASSERT_TRUE((*poller)->modify(pipe.write.get(), 9, Interest{.writable = true}));
  (*poller)->remove(pipe.read.get());
  ASSERT_TRUE((*poller)->wait(events, 1s));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, 9u);
  EXPECT_TRUE(events[0].writable);
}

TEST(Poller, HangupIsReportedWithoutInterest) {
  auto poller = Poller::create();
  ASSERT_TRUE(poller);
  PipePair pipe;
  ASSERT_TRUE((*poller)->add(pipe.read.get(), 1, Interest{}));
  pipe.write.reset();
  std::vector<PollEvent> events;
  ASSERT_TRUE((*poller)->wait(events, 1s));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].hangup);
}

TEST(Poller, WakesFromAnotherThreadAndCoalescesBursts) {
  auto poller = Poller::create();
  ASSERT_TRUE(poller);
  std::vector<PollEvent> events;
  std::thread waker([&] {
    for (int i = 0; i < 10; ++i) (*poller)->wake();
  });
  // Blocks until the first wake; the burst costs one wake-up.
  ASSERT_TRUE((*poller)->wait(events, std::nullopt));
  waker.join();
  EXPECT_TRUE(events.empty());
  ASSERT_TRUE((*poller)->wait(events, 0ms));
  // At most one more wake-up can be left from the burst; after it, idle.
  ASSERT_TRUE((*poller)->wait(events, 0ms));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE((*poller)->wait(events, 20ms));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 20ms);
}

}  // namespace
}  // namespace tivask::tty
