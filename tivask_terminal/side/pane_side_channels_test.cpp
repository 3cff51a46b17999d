#include "tivask_terminal/side/pane_side_channels.h"

#include <gtest/gtest.h>

#include <mutex>

#include "base/base64.h"
#include "base/log.h"
#include "tivask_terminal/event_loop/event_loop_test_support.h"
#include "tivask_terminal/event_loop/output_processing.h"

namespace tivask::terminal {
namespace {

using test::count_of;
using test::take_all;

// Keeps the info lines of the event loop's target.
class LineCollector : public Logger {
 public:
  void log(const LogRecord& record) override {
    if (record.target != "tivask_terminal::event_loop") return;
    std::lock_guard lock(mutex_);
    lines_.emplace_back(record.message);
  }
  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

LineCollector* collector() {
  static LineCollector* installed = [] {
    auto logger = std::make_unique<LineCollector>();
    LineCollector* raw = logger.get();
    if (!log::install(std::move(logger))) return static_cast<LineCollector*>(nullptr);
    log::set_max_level(LogLevel::info);
    return raw;
  }();
  return installed;
}

std::string osc(std::string_view body) { return "\x1b]" + std::string(body) + "\x07"; }
std::string user_var(std::string_view name, std::string_view value) {
  return osc("1337;SetUserVar=" + std::string(name) + "=" + base64_encode(value));
}

class PaneSideChannelsTest : public ::testing::Test {
 protected:
  PaneSideChannelsTest()
      : channel_(EventMailbox::channel()),
        mailbox_(channel_.first),
        term_(TermConfig{}, 20, 6, mailbox_),
        state_(std::make_unique<PaneSideChannels>(), [](std::string_view, std::string_view command) {
          if (!command.starts_with("cat ")) return std::optional<NativeResultRequest>();
          return std::optional<NativeResultRequest>(NativeResultRequest{"text/markdown", std::string(command)});
        }) {}

  std::vector<TerminalEvent> feed(std::string_view batch) {
    process_output(state_, term_, mailbox_, batch);
    return take_all(channel_.second);
  }
  // A whole command as the shell integration reports it.
  std::vector<TerminalEvent> run(std::string_view command, std::string_view output, std::string_view code) {
    std::string bytes = osc("133;A") + "$ " + osc("133;B") + std::string(command) + "\r\n" +
                        user_var("mirvol_command", "bash:1\n" + std::string(command)) + osc("133;C") +
                        std::string(output) + osc("133;D;" + std::string(code));
    return feed(bytes);
  }
  InlineContentEntry* link_at(int32_t line) {
    const auto& extra = term_.grid().row(Line(line))[Column(0)].extra;
    return extra && extra->inline_link ? extra->inline_link->entry.get() : nullptr;
  }

  std::pair<EventMailbox, EventReceiver> channel_;
  EventMailbox mailbox_;
  Term term_;
  OutputState state_;
};

TEST_F(PaneSideChannelsTest, MarksSplitAcrossReadsTakeEffectOnce) {
  feed("before\x1b]133;");
  feed("A\x07$ ");
  EXPECT_TRUE(std::holds_alternative<reading_pending::PromptShown>(term_.reading().pending()));
  feed(osc("133;B") + "ls\r\n" + osc("133;C") + "out\r\n" + osc("133;D;0"));
  ASSERT_EQ(term_.reading().commands().size(), 1u);
  EXPECT_EQ(term_.reading().commands().back().text, "ls");
}

TEST_F(PaneSideChannelsTest, ASuccessfulNativeCommandIsCapturedAsInlineContent) {
  feed(user_var("mirvol_shell", "bash:1"));
  const auto events = run("cat a.md", "# Title\r\ntext\r\n", "0");
  EXPECT_EQ(count_of<event::CommandStarted>(events), 1u);
  EXPECT_EQ(count_of<event::CommandFinished>(events), 1u);
  // Rows 1 and 2 hold the output; each links to its row of one entry.
  auto* entry = link_at(1);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(link_at(2), entry);
  EXPECT_EQ(link_at(0), nullptr);
  EXPECT_EQ(link_at(3), nullptr);
  EXPECT_EQ(*entry->kind, "text/markdown");
  EXPECT_EQ(*entry->command, "cat a.md");
  EXPECT_EQ(entry->row_fingerprints.size(), 2u);
  const auto content = entry->chunks_since(0);
  ASSERT_EQ(content.chunks.size(), 1u);
  EXPECT_EQ(content.chunks[0]->bytes, "# Title\ntext\n");
  EXPECT_EQ(content.state, InlineContentEntry::Finished);
  // Linking rows restructured them: the reading model starts afresh.
  EXPECT_TRUE(term_.reading().commands().empty());
}

TEST_F(PaneSideChannelsTest, FailedUnclassifiedOrForeignCommandsAreNotCaptured) {
  feed(user_var("mirvol_shell", "bash:1"));
  run("cat a.md", "x\r\n", "1");
  run("cat a.md", "x\r\n", "");
  run("ls", "x\r\n", "0");
  for (int32_t line = 0; line < 6; ++line) EXPECT_EQ(link_at(line), nullptr) << line;
  // A command of another shell instance.
  feed(user_var("mirvol_shell", "zsh:2"));
  run("cat a.md", "x\r\n", "0");
  for (int32_t line = 0; line < 6; ++line) EXPECT_EQ(link_at(line), nullptr) << line;
}

TEST_F(PaneSideChannelsTest, ViewMessagesBuildContentAtTheCursorRow) {
  feed("\r\n" + encode_view_message(view_message::Begin{5, 3, "application/json", "view x.json"}));
  auto* entry = link_at(1);
  ASSERT_NE(entry, nullptr);
  feed(encode_view_message(view_message::Output{5, "{}"}) + "\r\n" + encode_view_message(view_message::Row{5, 1}));
  EXPECT_EQ(link_at(2), entry);
  // Not in column 0: the row message waits for the cursor.
  feed("\r\nab" + encode_view_message(view_message::Row{5, 2}));
  EXPECT_EQ(link_at(3), nullptr);
  // The shell's end of command closes what is still streaming.
  feed(osc("133;D;0"));
  EXPECT_EQ(entry->chunks_since(0).state, InlineContentEntry::Closed);
}

TEST_F(PaneSideChannelsTest, AgentReportsFeedTheStoreAndReplaceProgress) {
  auto events = feed(osc("9;4;1;30") + osc("7501;?"));
  EXPECT_EQ(count_of<event::Progress>(events), 1u);
  std::string reply;
  for (const auto& e : events) {
    if (auto* write = std::get_if<event::PtyWrite>(&e)) reply = write->text;
  }
  EXPECT_EQ(reply, kAgentStateCapabilities);

  events = feed(osc("7501;state=working:id=a:app=tool") + osc("9;4;1;40"));
  EXPECT_EQ(count_of<event::ProgramStatusChanged>(events), 1u);
  EXPECT_EQ(count_of<event::Progress>(events), 0u);
  ASSERT_EQ(term_.program_status().entries().size(), 1u);
  EXPECT_EQ(term_.program_status().entries()[0].app, "tool");

  // A prompt drops the unfinished report; a full reset forgets every report.
  feed(osc("7501;state=done:id=b"));
  feed(osc("133;A"));
  ASSERT_EQ(term_.program_status().entries().size(), 1u);
  EXPECT_EQ(term_.program_status().entries()[0].id, "b");
  events = feed("\x1b" "c");
  EXPECT_TRUE(term_.program_status().entries().empty());
  EXPECT_FALSE(term_.program_status().seen());
  EXPECT_EQ(count_of<event::ProgramStatusChanged>(events), 1u);
}

TEST_F(PaneSideChannelsTest, ZmodemUploadIsCancelled) {
  auto* lines = collector();
  auto events = feed("**\x18" "B0100000000aa51\r\x8a\x11");
  std::string written;
  for (const auto& e : events) {
    if (auto* write = std::get_if<event::PtyWrite>(&e)) written += write->text;
  }
  EXPECT_EQ(written, std::string(10, '\x18') + std::string(10, '\x08'));
  EXPECT_EQ(count_of<event::ZmodemDetected>(events), 1u);
  if (lines) {
    const auto logged = lines->lines();
    EXPECT_NE(std::find(logged.begin(), logged.end(), "cancelling unsupported ZMODEM Upload session"), logged.end());
  }
  // A wrong CRC does nothing.
  events = feed("**\x18" "B0100000000aa52\r\x8a\x11");
  EXPECT_EQ(count_of<event::PtyWrite>(events), 0u);
  EXPECT_EQ(count_of<event::ZmodemDetected>(events), 0u);
}

TEST_F(PaneSideChannelsTest, QueriesAreAnsweredInStreamOrder) {
  const auto events = feed("\x1b[?2;1S\x1b]7;file://h/tmp\x07");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(std::get<event::PtyWrite>(events[0]).text, "\x1b[?2;0;4096;4096S");
  EXPECT_EQ(std::get<event::WorkingDirectory>(events[1]).path, "/tmp");
}

}  // namespace
}  // namespace tivask::terminal
