#include "tivask_terminal/event_loop/event_loop.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>

#include "testing/test_support.h"
#include "tivask_terminal/event_loop/event_loop_test_support.h"
#include "tivask_terminal/tty/pty_test_support.h"

namespace tivask::terminal {
namespace {

using namespace std::chrono_literals;
using test::screen_text;

constexpr tty::WindowSize kSize{24, 80, 9, 20};

tty::PtyOptions sh(std::string script) {
  tty::PtyOptions options;
  options.shell = tty::ShellCommand{"sh", {"-c", std::move(script)}};
  return options;
}

// A pane: terminal, mailbox, pty and loop. The loop starts on `start`, so
// messages sent before it arrive in one batch.
class Pane {
 public:
  Pane(tty::PtyOptions options, tty::WindowSize size = kSize, EventLoopOptions loop_options = {},
       std::unique_ptr<OutputSideChannels> side = nullptr) {
    auto [mailbox, receiver] = EventMailbox::channel();
    events_.emplace(std::move(receiver));
    terminal = std::make_shared<FairMutex<Term>>(TermConfig{}, size.columns, size.lines, mailbox);
    auto channel = event_loop_channel();
    EXPECT_TRUE(channel) << channel.error().what();
    sender_.emplace(channel->sender);
    auto pty = tty::create_pty(options, size);
    EXPECT_TRUE(pty) << pty.error().what();
    loop_ = std::make_unique<EventLoop>(std::move(*pty), channel->poller, std::move(channel->receiver), terminal,
                                        mailbox, std::move(loop_options), std::move(side));
  }
  ~Pane() { close(); }

  const EventLoopSender& sender() const { return *sender_; }
  void start() { thread_ = spawn_event_loop(std::move(loop_)); }
  void close() {
    if (!thread_.joinable()) return;
    sender_->shutdown();
    thread_.join();
  }

  std::string screen() {
    auto guard = terminal->lock();
    return screen_text(*guard);
  }
  bool wait_for_screen(const std::string& needle, std::chrono::milliseconds timeout = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      if (screen().find(needle) != std::string::npos) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }
  // Collects events until Exit (then joins the ended loop) or the time-out.
  std::vector<TerminalEvent> events_until_exit(std::chrono::milliseconds timeout = 10s) {
    std::vector<TerminalEvent> seen;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      auto next = events_->recv_for(20ms);
      if (!next) continue;
      const bool exit = std::holds_alternative<event::Exit>(*next);
      seen.push_back(std::move(*next));
      if (exit) {
        thread_.join();
        for (auto& late : test::take_all(*events_)) seen.push_back(std::move(late));
        break;
      }
    }
    return seen;
  }

  SharedTerm terminal;

 private:
  std::optional<EventReceiver> events_;
  std::optional<EventLoopSender> sender_;
  std::unique_ptr<EventLoop> loop_;
  std::thread thread_;
};

template <class Kind>
std::ptrdiff_t index_of(const std::vector<TerminalEvent>& events) {
  const auto found = std::find_if(events.begin(), events.end(),
                                  [](const TerminalEvent& e) { return std::holds_alternative<Kind>(e); });
  return found == events.end() ? -1 : found - events.begin();
}

TEST(EventLoop, OutputThenOneChildExitThenExit) {
  Pane pane(sh("printf hello; exit 7"));
  pane.start();
  const auto events = pane.events_until_exit();
  EXPECT_NE(pane.screen().find("hello"), std::string::npos);
  ASSERT_EQ(test::count_of<event::ChildExit>(events), 1u);
  const auto child_exit = index_of<event::ChildExit>(events);
  EXPECT_EQ(std::get<event::ChildExit>(events[static_cast<std::size_t>(child_exit)]).exit_code, 7);
  // The output's redraw comes first; Exit follows the child's exit.
  EXPECT_LT(index_of<event::Wakeup>(events), child_exit);
  EXPECT_LT(child_exit, index_of<event::Exit>(events));
}

TEST(EventLoop, SilentExitPostsChildExitExitThenWakeup) {
  Pane pane(sh("exit 3"));
  pane.start();
  const auto events = pane.events_until_exit();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(std::get<event::ChildExit>(events[0]).exit_code, 3);
  EXPECT_TRUE(std::holds_alternative<event::Exit>(events[1]));
  EXPECT_TRUE(std::holds_alternative<event::Wakeup>(events[2]));
}

TEST(EventLoop, KilledShellReportsTheSignal) {
  Pane pane(sh("kill -KILL $$"));
  pane.start();
  const auto events = pane.events_until_exit();
  ASSERT_EQ(test::count_of<event::ChildExit>(events), 1u);
  EXPECT_EQ(std::get<event::ChildExit>(events[static_cast<std::size_t>(index_of<event::ChildExit>(events))]).exit_code,
            128 + SIGKILL);
}

TEST(EventLoop, ChildSeesTheWindowSize) {
  Pane pane(sh("stty size; sleep 5"), tty::WindowSize{30, 120, 9, 20});
  pane.start();
  EXPECT_TRUE(pane.wait_for_screen("30 120")) << pane.screen();
}

TEST(EventLoop, ResizeThenGridResizeInOneBatchLeavesBothAtTheSecondSize) {
  Pane pane(sh("while read line; do stty size; done"));
  pane.sender().send_resize(tty::WindowSize{30, 100, 9, 20});
  pane.sender().send_grid_size(tty::WindowSize{20, 60, 9, 20});
  pane.start();
  pane.sender().write("\r");
  EXPECT_TRUE(pane.wait_for_screen("20 60")) << pane.screen();
  {
    auto guard = pane.terminal->lock();
    EXPECT_EQ(guard->columns(), 60u);
    EXPECT_EQ(guard->screen_lines(), 20u);
  }
  // A grid resize alone leaves the pty as it was.
  pane.sender().send_grid_size(tty::WindowSize{22, 70, 9, 20});
  pane.sender().write("\r");
  EXPECT_TRUE(pane.wait_for_screen("20 60\n\n20 60")) << pane.screen();
  auto guard = pane.terminal->lock();
  EXPECT_EQ(guard->columns(), 70u);
}

TEST(EventLoop, ResizeGoesThroughWhileTheShellFloods) {
  Pane pane(tty::PtyOptions{.shell = tty::ShellCommand{"yes", {}}});
  pane.start();
  ASSERT_TRUE(pane.wait_for_screen("y\ny"));
  pane.sender().send_resize(tty::WindowSize{10, 33, 9, 20});
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  std::size_t columns = 0;
  while (columns != 33 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
    columns = pane.terminal->lock()->columns();
  }
  EXPECT_EQ(columns, 33u);
}

TEST(EventLoop, TypedInputReachesBash) {
  auto options = tty::PtyOptions{.shell = tty::ShellCommand{"bash", {"--norc", "--noprofile", "-i"}}};
  options.env = {{"PS1", "$ "}, {"HOME", "/nonexistent"}};
  Pane pane(options);
  pane.start();
  ASSERT_TRUE(pane.wait_for_screen("$")) << pane.screen();
  pane.sender().write("echo hi\r");
  EXPECT_TRUE(pane.wait_for_screen("$ echo hi\nhi\n$")) << pane.screen();
}

TEST(EventLoop, ClosingABusyPaneLeavesNoZombieOrThread) {
  const auto threads = tty::test::thread_count();
  {
    Pane pane(tty::PtyOptions{.shell = tty::ShellCommand{"yes", {}}});
    pane.start();
    ASSERT_TRUE(pane.wait_for_screen("y\ny"));
    pane.close();
  }
  EXPECT_FALSE(tty::test::has_zombie_child());
  EXPECT_EQ(tty::test::thread_count_settled(threads), threads);
}

TEST(EventLoop, OpeningAndClosingManyPanesKeepsDescriptorsFlat) {
  const auto fds = tty::test::open_fd_count();
  for (int i = 0; i < 200; ++i) {
    Pane pane(sh("printf x; sleep 5"));
    pane.start();
  }
  EXPECT_EQ(tty::test::open_fd_count(), fds);
  EXPECT_FALSE(tty::test::has_zombie_child());
}

TEST(EventLoop, BurstWhileTheViewHoldsTheTerminalArrivesWholeAndInOrder) {
  tivask::testing::TempDir dir;
  std::string content;
  for (int i = 0; content.size() < 1536 * 1024; ++i) content += "line " + std::to_string(i) + " of the burst\n";
  tivask::testing::write_file(dir / "burst.txt", content);
  auto seen = std::make_shared<std::string>();
  auto options = sh("cat burst.txt; printf END");
  options.working_directory = dir.path();
  Pane pane(options, kSize, {}, std::make_unique<test::RecordingSideChannels>(seen));
  {
    // The view stalls with the terminal locked while the shell writes.
    auto guard = pane.terminal->lock();
    pane.start();
    std::this_thread::sleep_for(300ms);
  }
  const auto events = pane.events_until_exit();
  ASSERT_EQ(test::count_of<event::Exit>(events), 1u);
  // The pty turns each line feed into CR LF.
  std::string expected;
  for (char c : content) {
    if (c == '\n') expected += '\r';
    expected += c;
  }
  expected += "END";
  EXPECT_EQ(seen->size(), expected.size());
  EXPECT_TRUE(*seen == expected);
}

TEST(EventLoop, ALargePasteIsWrittenWholeAsRoomFrees) {
  // Far more than the pty takes at once; cat echoes it back untouched.
  std::string paste;
  for (int i = 0; paste.size() < 300 * 1024; ++i) paste += "chunk" + std::to_string(i) + ";";
  auto seen = std::make_shared<std::string>();
  Pane pane(sh("stty raw -echo; printf R; exec cat"), kSize, {}, std::make_unique<test::RecordingSideChannels>(seen));
  pane.start();
  ASSERT_TRUE(pane.wait_for_screen("R"));
  pane.sender().write(paste);
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    {
      auto guard = pane.terminal->lock();  // the scanner runs under this lock
      if (seen->size() >= paste.size() + 1) break;
    }
    std::this_thread::sleep_for(10ms);
  }
  auto guard = pane.terminal->lock();
  EXPECT_TRUE(*seen == "R" + paste) << seen->size() << " of " << paste.size() + 1;
}

TEST(EventLoop, AHungUpPtyDoesNotSpinWhileTheShellLivesOn) {
  // The shell closes every descriptor of the pty but keeps running.
  Pane pane(sh("exec >/dev/null 2>&1 </dev/null; sleep 0.6"));
  rusage before{};
  ::getrusage(RUSAGE_SELF, &before);
  pane.start();
  const auto events = pane.events_until_exit();
  rusage after{};
  ::getrusage(RUSAGE_SELF, &after);
  ASSERT_EQ(test::count_of<event::ChildExit>(events), 1u);
  const auto cpu = [](const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  };
  // A spinning loop would burn the whole 0.6 s.
  EXPECT_LT(cpu(after) - cpu(before), 0.3);
}

TEST(EventLoop, SynchronizedUpdateShowsAfterItsDeadline) {
  Pane pane(sh("printf '\\033[?2026hABC'; sleep 5"));
  pane.start();
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(pane.screen().find("ABC"), std::string::npos);
  EXPECT_TRUE(pane.wait_for_screen("ABC", 5s));
}

TEST(EventLoopSender, EmptyInputIsNotSentAndSendsAfterTheEndAreDropped) {
  auto channel = event_loop_channel();
  ASSERT_TRUE(channel);
  channel->sender.write("");
  EXPECT_FALSE(channel->receiver.has_pending());
  channel->sender.write("x");
  EXPECT_TRUE(channel->receiver.has_pending());
  { auto ended = std::move(channel->receiver); }
  channel->sender.write("y");
  channel->sender.shutdown();
}

}  // namespace
}  // namespace tivask::terminal
