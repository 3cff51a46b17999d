#include "tivask_terminal/event_loop/pane_session.h"

#include <gtest/gtest.h>

#include "tivask_terminal/event_loop/event_loop_test_support.h"
#include "tivask_terminal/tty/pty_test_support.h"

namespace tivask::terminal {
namespace {

using namespace std::chrono_literals;

TEST(PaneSession, RunsAShellAndEndsItOnClose) {
  const auto fds = tty::test::open_fd_count();
  const auto threads = tty::test::thread_count();
  {
    auto session = start_pane_session(TermConfig{}, tty::PtyOptions{.shell = tty::ShellCommand{"cat", {}}},
                                      tty::WindowSize{10, 40, 8, 16});
    ASSERT_TRUE(session) << session.error().what();
    session->sender().write("abc\r");
    std::string screen;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (screen.find("abc\nabc") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(5ms);
      auto guard = session->terminal()->lock();
      screen = test::screen_text(*guard);
    }
    EXPECT_NE(screen.find("abc\nabc"), std::string::npos) << screen;
    EXPECT_GT(session->child_pid(), 0);
  }
  EXPECT_FALSE(tty::test::has_zombie_child());
  EXPECT_EQ(tty::test::open_fd_count(), fds);
  EXPECT_EQ(tty::test::thread_count_settled(threads), threads);
}

TEST(PaneSession, AShellThatCannotStartIsAnError) {
  const auto fds = tty::test::open_fd_count();
  auto session = start_pane_session(TermConfig{}, tty::PtyOptions{.shell = tty::ShellCommand{"no-such-shell-x", {}}},
                                    tty::WindowSize{10, 40, 8, 16});
  ASSERT_FALSE(session);
  EXPECT_EQ(session.error().kind, ErrorKind::not_found);
  EXPECT_EQ(tty::test::open_fd_count(), fds);
}

}  // namespace
}  // namespace tivask::terminal
