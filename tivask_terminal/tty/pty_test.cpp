#include "tivask_terminal/tty/pty.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <gtest/gtest.h>

#include <thread>

#include "testing/test_support.h"
#include "tivask_terminal/tty/child_process.h"
#include "tivask_terminal/tty/pty_test_support.h"

namespace tivask::tty {
namespace {

using namespace std::chrono_literals;
using test::read_until;
using test::read_until_end;

constexpr WindowSize kSize{24, 80, 9, 20};

PtyOptions sh(std::string script) {
  PtyOptions options;
  options.shell = ShellCommand{"sh", {"-c", std::move(script)}};
  return options;
}

std::optional<ChildExit> wait_exit(Pty& pty, std::chrono::milliseconds timeout = 10s) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto exit = pty.child_watcher().take_exit()) return exit;
    std::this_thread::sleep_for(5ms);
  }
  return std::nullopt;
}

TEST(Pty, OutputThenExitCode) {
  auto pty = create_pty(sh("printf hello; exit 7"), kSize);
  ASSERT_TRUE(pty) << pty.error().what();
  EXPECT_EQ(read_until_end(**pty), "hello");
  EXPECT_EQ(wait_exit(**pty), ChildExit{7});
  // Taken once only.
  EXPECT_EQ((*pty)->child_watcher().take_exit(), std::nullopt);
}

TEST(Pty, SignalDeathReportsOneHundredTwentyEightPlusSignal) {
  auto pty = create_pty(sh("kill -TERM $$"), kSize);
  ASSERT_TRUE(pty);
  read_until_end(**pty);
  EXPECT_EQ(wait_exit(**pty), ChildExit{128 + SIGTERM});
}

TEST(Pty, ChildSeesSizeAndResize) {
  auto pty = create_pty(sh("stty size; read line; stty size"), WindowSize{30, 120, 9, 20});
  ASSERT_TRUE(pty);
  EXPECT_NE(read_until(**pty, "30 120").find("30 120"), std::string::npos);
  (*pty)->resize(WindowSize{40, 100, 9, 20});
  ASSERT_TRUE((*pty)->write(std::string_view("\r")));
  EXPECT_NE(read_until(**pty, "40 100").find("40 100"), std::string::npos);
}

TEST(Pty, PixelSizeFollowsTheCells) {
  // The text area's pixel size is what ioctl reports to the child.
  auto pty = create_pty(sh("sleep 5"), WindowSize{30, 120, 9, 20});
  ASSERT_TRUE(pty);
  winsize window{};
  ASSERT_EQ(::ioctl((*pty)->master_fd(), TIOCGWINSZ, &window), 0);
  EXPECT_EQ(window.ws_xpixel, 1080);
  EXPECT_EQ(window.ws_ypixel, 600);
}

TEST(Pty, ShellLeadsASessionWithThePtyAsControllingTerminal) {
  // /dev/tty opens only with a controlling terminal; the session id is the pid.
  auto pty = create_pty(sh("exec 3</dev/tty && test \"$(ps -o sid= -p $$ | tr -d ' ')\" = $$ && printf ok"), kSize);
  ASSERT_TRUE(pty);
  EXPECT_EQ(read_until_end(**pty), "ok");
  EXPECT_EQ(wait_exit(**pty), ChildExit{0});
}

TEST(Pty, EnvironmentAndWorkingDirectory) {
  tivask::testing::TempDir dir;
  tivask::testing::ScopedEnv term("TERM", "screen");
  auto options = sh("printf '%s|%s|%s|%s' \"$TERM\" \"$COLORTERM\" \"$MIRVOL_X\" \"$(pwd -P)\"");
  options.env = {{"MIRVOL_X", "set"}};
  options.working_directory = dir.path();
  auto pty = create_pty(options, kSize);
  ASSERT_TRUE(pty);
  const auto canonical = std::filesystem::canonical(dir.path()).string();
  EXPECT_EQ(read_until_end(**pty), "xterm-256color|truecolor|set|" + canonical);
}

TEST(Pty, ChildInheritsNoDescriptorOfThisProcess) {
  // Opened without close-on-exec, as a careless library might.
  UniqueFd stray(::open("/dev/null", O_RDONLY));
  ASSERT_TRUE(stray);
  PtyOptions options;
  options.shell = ShellCommand{"ls", {"/proc/self/fd"}};
  auto pty = create_pty(options, kSize);
  ASSERT_TRUE(pty);
  // ls's own handle of the folder is the only one above the standard three.
  EXPECT_EQ(read_until_end(**pty), "0  1  2  3\r\n");
}

struct FailureCase {
  const char* name;
  const char* program;
  const char* directory;
  const char* message_start;
};

class PtyFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PtyFailureTest, StartFailureIsAnErrorAndLeavesNothing) {
  const auto fds = test::open_fd_count();
  PtyOptions options;
  options.shell = ShellCommand{GetParam().program, {}};
  if (GetParam().directory != nullptr) options.working_directory = GetParam().directory;
  auto pty = create_pty(options, kSize);
  ASSERT_FALSE(pty);
  EXPECT_TRUE(pty.error().what().starts_with(GetParam().message_start)) << pty.error().what();
  EXPECT_FALSE(test::has_zombie_child());
  EXPECT_EQ(test::open_fd_count(), fds);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PtyFailureTest,
    ::testing::Values(FailureCase{"unknown_program", "no-such-program-mirvol", nullptr, "cannot run 'no-such-program-mirvol'"},
                      FailureCase{"not_a_program", "/dev/null", nullptr, "cannot run '/dev/null': Permission denied"},
                      FailureCase{"missing_directory", "sh", "/nonexistent/mirvol", "cannot enter working directory"},
                      FailureCase{"empty_program", "", nullptr, "no program to run"}),
    [](const auto& info) { return info.param.name; });

TEST(Pty, HangupEndsABusyShell) {
  auto pty = create_pty(PtyOptions{.shell = ShellCommand{"yes", {}}}, kSize);
  ASSERT_TRUE(pty);
  read_until(**pty, "y\r\ny");
  // SIGHUP alone ends it: no SIGKILL was needed.
  EXPECT_EQ((*pty)->child_watcher().terminate(10s), ChildExit{128 + SIGHUP});
  pty->reset();
  EXPECT_FALSE(test::has_zombie_child());
}

TEST(Pty, ReleaseReapsARunningShell) {
  auto pty = create_pty(PtyOptions{.shell = ShellCommand{"yes", {}}}, kSize);
  ASSERT_TRUE(pty);
  read_until(**pty, "y\r\ny");
  const auto pid = (*pty)->child_pid();
  pty->reset();
  EXPECT_FALSE(test::has_zombie_child());
  EXPECT_NE(::kill(pid, 0), 0);
}

TEST(Pty, ReleaseKillsAShellThatIgnoresHangup) {
  auto pty = create_pty(sh("trap '' HUP; printf ready; while :; do sleep 1; done"), kSize);
  ASSERT_TRUE(pty);
  read_until(**pty, "ready");
  const auto pid = (*pty)->child_pid();
  pty->reset();
  EXPECT_FALSE(test::has_zombie_child());
  EXPECT_NE(::kill(pid, 0), 0);
}

TEST(Pty, OpeningAndClosingManyKeepsDescriptorsAndThreadsFlat) {
  const auto fds = test::open_fd_count();
  const auto threads = test::thread_count();
  for (int i = 0; i < 200; ++i) {
    auto pty = create_pty(sh("exit 0"), kSize);
    ASSERT_TRUE(pty) << pty.error().what();
  }
  EXPECT_EQ(test::open_fd_count(), fds);
  EXPECT_EQ(test::thread_count_settled(threads), threads);
  EXPECT_FALSE(test::has_zombie_child());
}

}  // namespace
}  // namespace tivask::tty
