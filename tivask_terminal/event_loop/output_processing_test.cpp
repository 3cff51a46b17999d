#include "tivask_terminal/event_loop/output_processing.h"

#include <gtest/gtest.h>

#include "tivask_terminal/event_loop/event_loop_test_support.h"

namespace tivask::terminal {
namespace {

using test::count_of;
using test::ScriptedSideChannels;
using test::screen_text;
using test::take_all;

class OutputProcessingTest : public ::testing::Test {
 protected:
  OutputProcessingTest()
      : channel_(EventMailbox::channel()),
        mailbox_(channel_.first),
        term_(TermConfig{}, 20, 4, mailbox_),
        state_(std::make_unique<ScriptedSideChannels>()) {}

  ScriptedSideChannels& side() { return static_cast<ScriptedSideChannels&>(*state_.side); }
  std::vector<TerminalEvent> feed(std::string_view batch) {
    process_output(state_, term_, mailbox_, batch);
    return take_all(channel_.second);
  }

  std::pair<EventMailbox, EventReceiver> channel_;
  EventMailbox mailbox_;
  Term term_;
  OutputState state_;
};

TEST_F(OutputProcessingTest, SideEventTakesEffectBetweenTheBytesAroundIt) {
  // The scanner reports a prompt mark ending after "before".
  side().next_events = {SideEvent{6, side::PromptStart{}}};
  feed("beforeafter");
  ASSERT_EQ(side().screens_at_prompt.size(), 1u);
  EXPECT_EQ(side().screens_at_prompt[0], "before\n\n\n\n");
  EXPECT_EQ(screen_text(term_), "beforeafter\n\n\n\n");
}

TEST_F(OutputProcessingTest, ActionBytesAreParsedAtTheirPositionAndCounted) {
  side().next_events = {SideEvent{2, side::TerminalAction{[](Term&) { return std::string("<img>"); }}}};
  EXPECT_EQ(process_output(state_, term_, mailbox_, "abcd"), 4u + 5u);
  EXPECT_EQ(screen_text(term_), "ab<img>cd\n\n\n\n");
}

TEST_F(OutputProcessingTest, EventsReachTheViewInOrder) {
  side().next_events = {
      SideEvent{0, side::WorkingDirectory{"/home/u"}},
      SideEvent{1, side::CommandExecuted{}},
      SideEvent{2, side::CommandFinished{3}},
      SideEvent{3, side::Notification{"done"}},
      SideEvent{4, side::UserVariable{"mirvol_cmd_prompt", "1"}},
      SideEvent{5, side::ReadyReply{"\x1b[?2;0;1000;1000S"}},
  };
  const auto events = feed("abcde");
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(std::get<event::WorkingDirectory>(events[0]).path, "/home/u");
  EXPECT_TRUE(std::holds_alternative<event::CommandStarted>(events[1]));
  EXPECT_EQ(std::get<event::CommandFinished>(events[2]).exit_code, 3);
  EXPECT_EQ(std::get<event::Notification>(events[3]).text, "done");
  EXPECT_EQ(std::get<event::UserVariable>(events[4]).name, "mirvol_cmd_prompt");
  EXPECT_EQ(std::get<event::PtyWrite>(events[5]).text, "\x1b[?2;0;1000;1000S");
  // The mailbox notes a Command Prompt prompt.
  EXPECT_TRUE(mailbox_.read_prompt().prompt_seen);
}

TEST_F(OutputProcessingTest, HookMessagesNeedThePanesToken) {
  state_.hook_token = std::string(32, 'k');
  side().next_events = {SideEvent{0, side::HookRelay{std::string(32, 'k'), "right"}},
                        SideEvent{0, side::HookRelay{std::string(31, 'k') + "x", "wrong"}}};
  const auto events = feed("x");
  ASSERT_EQ(count_of<event::HookMessage>(events), 1u);
  for (const auto& e : events) {
    if (auto* message = std::get_if<event::HookMessage>(&e)) {
      EXPECT_EQ(message->message, "right");
    }
  }
  // Without a token of its own the pane takes none.
  state_.hook_token.reset();
  side().next_events = {SideEvent{0, side::HookRelay{std::string(32, 'k'), "right"}}};
  EXPECT_EQ(count_of<event::HookMessage>(feed("x")), 0u);
}

TEST_F(OutputProcessingTest, ZmodemStartIsCancelledAndReported) {
  side().next_zmodem = ZmodemDirection::Upload;
  const auto events = feed("**\x18" "B00000000000000\r\x8a");
  ASSERT_EQ(count_of<event::PtyWrite>(events), 1u);
  std::string reply;
  std::optional<std::uint8_t> direction;
  for (const auto& e : events) {
    if (auto* write = std::get_if<event::PtyWrite>(&e)) reply = write->text;
    if (auto* detected = std::get_if<event::ZmodemDetected>(&e)) direction = detected->direction;
  }
  EXPECT_EQ(reply, std::string(10, '\x18') + std::string(10, '\x08'));
  EXPECT_EQ(direction, 0);
}

TEST_F(OutputProcessingTest, AgentQueryIsAnsweredAndProgressStopsOnceAgentsReport) {
  side().next_events = {SideEvent{0, side::AgentStateQuery{}}, SideEvent{0, side::Progress{1, 40}}};
  auto events = feed("x");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(std::get<event::PtyWrite>(events[0]).text.size(), 80u);
  EXPECT_EQ(std::get<event::Progress>(events[1]).progress, 40);

  side().agents_reported = true;
  side().next_events = {SideEvent{0, side::Progress{1, 50}}};
  EXPECT_EQ(count_of<event::Progress>(feed("x")), 0u);
}

TEST_F(OutputProcessingTest, CellSizeQueryWaitsForAWindowSize) {
  side().next_events = {SideEvent{0, side::CellSizeQuery{}}};
  EXPECT_EQ(count_of<event::PtyWrite>(feed("x")), 0u);
  // A window size with zero cells answers with the smallest cell.
  state_.window_size = tty::WindowSize{24, 80, 0, 0};
  answer_cell_size_query(state_, mailbox_);
  const auto events = take_all(channel_.second);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<event::PtyWrite>(events[0]).text, "\x1b[6;1;1t");
  // Answered once.
  answer_cell_size_query(state_, mailbox_);
  EXPECT_TRUE(take_all(channel_.second).empty());
}

TEST_F(OutputProcessingTest, ShellIntegrationKeepsTheCommandOfTheAnnouncedShell) {
  state_.native_results = NativeResultTracker([](std::string_view, std::string_view command) {
    return std::optional<NativeResultRequest>(NativeResultRequest{"text/plain", std::string(command)});
  });
  const auto candidate = [&] {
    const auto& c = state_.native_results.candidate();
    return c ? std::optional<std::string>(c->command) : std::nullopt;
  };
  const auto report = [&](std::string name, std::string value) {
    side().next_events = {SideEvent{0, side::UserVariable{std::move(name), std::move(value)}}};
    feed("");
  };
  report("mirvol_shell", "bash:1");
  report("mirvol_command", "bash:1\nls -la");
  EXPECT_EQ(candidate(), "ls -la");
  // Another shell's report clears it.
  report("mirvol_command", "zsh:2\nls");
  EXPECT_EQ(candidate(), std::nullopt);
  report("mirvol_command", "bash:1\ngit status");
  report("mirvol_shell", "zsh:2");
  EXPECT_EQ(candidate(), std::nullopt);
  // A prompt start drops it too.
  report("mirvol_command", "zsh:2\nmake");
  EXPECT_EQ(candidate(), "make");
  side().next_events = {SideEvent{0, side::PromptStart{}}};
  feed("");
  EXPECT_EQ(candidate(), std::nullopt);
}

}  // namespace
}  // namespace tivask::terminal

namespace tivask::terminal {
namespace {

TEST(OutputProcessingShellMarks, PromptMarksReachTheTerminalForTheHistorySnapshot) {
  auto channel = EventMailbox::channel();
  Term term(TermConfig{}, 20, 4, channel.first);
  OutputState state(std::make_unique<test::ScriptedSideChannels>());
  auto& side = static_cast<test::ScriptedSideChannels&>(*state.side);
  HistorySnapshot pending;
  pending.columns = 20;
  pending.rows = {std::vector<Cell>(3)};
  term.set_pending_history(std::move(pending));

  side.next_events = {SideEvent{8, side::PromptStart{}}, SideEvent{10, side::InputStart{}}};
  process_output(state, term, channel.first, "output\r\n$ ");
  EXPECT_FALSE(term.has_pending_history());
  EXPECT_TRUE(term.history_anchor());
  side.next_events = {SideEvent{4, side::CommandExecuted{}}};
  process_output(state, term, channel.first, "ls\r\n");
  EXPECT_FALSE(term.history_anchor());
}

}  // namespace
}  // namespace tivask::terminal
