#include "tivask_terminal/side/prescan.h"

#include <gtest/gtest.h>

#include <string>

#include "base/base64.h"

namespace tivask::terminal {
namespace {

std::vector<PrescanEvent> scan(std::string_view bytes) {
  PrescanState state;
  return prescan_pty_output(state, bytes);
}

const std::string kToken = "0123456789abcdefABCDEF0123456789";

TEST(Prescan, FindsEachSideChannelAtTheEndOfItsSequence) {
  struct Case {
    std::string bytes;
    PrescanEventKind kind;
  };
  const Case cases[] = {
      {"\x1b]133;A\x07", prescan::PromptStart{}},
      {"\x1b]133;B\x1b\\", prescan::CommandStart{}},
      {"\x1b]133;C\x07", prescan::CommandExecuted{}},
      {"\x1b]133;D;127;x\x07", prescan::CommandFinished{127}},
      {"\x1b]7;file://host/home/u\x07", prescan::WorkingDirectory{"/home/u"}},
      {"\x1b]9;9;C:\\work\\\x07", prescan::WorkingDirectory{"C:\\work"}},
      {"\x1b]1337;SetUserVar=mirvol_cmd_prompt=MQ==\x07", prescan::UserVariable{"mirvol_cmd_prompt", "1"}},
      {"\x1b]9;build done\x07", prescan::Notification{"build done"}},
      {"\x1b]9;4;1;150\x07", prescan::Progress{1, 100}},
      {"\x1b]7501;?\x1b\\", prescan::AgentState{AgentStateQuery{}}},
      {"\x1b" "c", prescan::FullReset{}},
      {"\x1b]777;tivask-hook;" + kToken + ";" + base64_encode("{}") + "\x07", prescan::HookMessage{kToken, "{}"}},
      {"\x1b]1337;File=inline=1:AAAA\x07", prescan::InlineImage{"File=inline=1:AAAA"}},
      {"\x1b_Ga=T;AAAA\x1b\\", prescan::KittyGraphics{"a=T", "AAAA"}},
      {"\x1b_Ga=q\x1b\\", prescan::KittyGraphics{"a=q", ""}},
      {"\x1b[16t", prescan::CellSizeQuery{}},
      {"\x1b[?1;1S", prescan::GraphicsAttributeReply{"\x1b[?1;0;256S"}},
      {"\x1bP0;1q#0!10~\x1b\\", prescan::SixelImage{"\x1bP0;1q#0!10~\x1b\\"}},
      {encode_view_message(view_message::End{7, -2}), ViewMessage{view_message::End{7, -2}}},
  };
  for (const auto& c : cases) {
    const std::string stream = "ab" + c.bytes + "cd";
    const auto events = scan(stream);
    ASSERT_EQ(events.size(), 1u) << stream;
    EXPECT_EQ(events[0].position, 2 + c.bytes.size()) << stream;
    EXPECT_EQ(events[0].kind, c.kind) << stream;
  }
}

TEST(Prescan, IgnoresWhatIsNotASideChannel) {
  const std::string_view cases[] = {
      "plain text without escapes",
      "\x1b[16;1t", "\x1b[6t", "\x1b[016t", "\x1b[?1S",
      "\x1b]0;some title\x07",
      "\x1b]133;AB\x07", "\x1b]133;E\x07",
      "\x1b]7501;?x\x07",
      "\x1b_Ga=T;AA-A\x1b\\",  // a payload byte outside Base64
      "\x1b_Xa=T;AAAA\x1b\\",  // not a kitty command
      "\x1b]133;\x18" "A\x07",  // CAN abandons the sequence
      "\x1b]133;\x1a" "A\x07",
      "\x1b[1\x18" "6t",
      "\x1bP0q#0\x18\x1b\\",
  };
  for (const auto bytes : cases) EXPECT_TRUE(scan(bytes).empty()) << bytes;
}

TEST(Prescan, GraphicsAttributeQueriesAreAnswered) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\x1b[?1;1S", "\x1b[?1;0;256S"},
      {"\x1b[?2;1S", "\x1b[?2;0;4096;4096S"},
      {"\x1b[?2;3S", "\x1b[?2;3;0S"},
      {"\x1b[?5;1S", "\x1b[?5;1;0S"},
      {"\x1b[?1;7S", "\x1b[?1;2;0S"},
  };
  for (const auto& [query, reply] : cases) {
    const auto events = scan(query);
    ASSERT_EQ(events.size(), 1u) << query;
    EXPECT_EQ(std::get<prescan::GraphicsAttributeReply>(events[0].kind).reply, reply);
  }
}

TEST(Prescan, AnOscCutByAStrayEscapeLeavesTheNextSequenceIntact) {
  const std::string stream = "\x1b]7;x\x1b]133;A\x07";
  const auto events = scan(stream);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, PrescanEventKind(prescan::PromptStart{}));
  EXPECT_EQ(events[0].position, stream.size());
}

TEST(Prescan, SplitAcrossChunksIsFoundOnceInTheChunkThatCompletesIt) {
  PrescanState state;
  EXPECT_TRUE(prescan_pty_output(state, "out\x1b]133;").empty());
  const auto events = prescan_pty_output(state, "A\x07more");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, PrescanEventKind(prescan::PromptStart{}));
  EXPECT_EQ(events[0].position, 2u);
}

TEST(Prescan, EverySplitOfAStreamGivesTheSameEvents) {
  const std::string stream = "x\x1b]133;A\x07$ \x1b]133;B\x07ls\x1b]133;C\x1b\\\x1b[16tout\x1b" "c\x1b]133;D;0\x07" +
                             std::string("\x1b]777;tivask-hook;") + kToken + ";e30=\x07\x1b[?2;1S";
  const auto whole = scan(stream);
  ASSERT_EQ(whole.size(), 8u);
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    PrescanState state;
    auto events = prescan_pty_output(state, std::string_view(stream).substr(0, cut));
    for (auto& e : prescan_pty_output(state, std::string_view(stream).substr(cut))) {
      e.position += cut;
      events.push_back(std::move(e));
    }
    EXPECT_EQ(events, whole) << "cut at " << cut;
  }
}

TEST(Prescan, HookTokenMustBeExactly32HexDigits) {
  const auto hook = [](std::string token, std::string payload) {
    return scan("\x1b]777;tivask-hook;" + token + ";" + payload + "\x07");
  };
  EXPECT_EQ(hook(kToken, "e30=").size(), 1u);
  EXPECT_EQ(hook(" " + kToken + "\t", "e30=").size(), 1u);
  EXPECT_TRUE(hook(kToken.substr(1), "e30=").empty());
  EXPECT_TRUE(hook(kToken + "a", "e30=").empty());
  EXPECT_TRUE(hook("g" + kToken.substr(1), "e30=").empty());
  EXPECT_TRUE(hook(kToken, "").empty());      // empty payload
  EXPECT_TRUE(hook(kToken, "e30").empty());   // padding missing
}

TEST(Prescan, LongBodiesAreCutAtTheirLimits) {
  // A working directory is read from the kept 4,096 bytes.
  const std::string path(5000 - 3, 'p');
  auto events = scan("\x1b]7;/" + path + "\x07");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<prescan::WorkingDirectory>(events[0].kind).path.size(), 4096u - 2);
  // An agent report that long is dropped.
  EXPECT_TRUE(scan("\x1b]7501;state=done:msg=" + std::string(5000, 'A') + "\x07").empty());
  // The whole sequence may take 4,096 bytes (unknown keys are ignored).
  const std::string body = "7501;state=done:zz=";
  EXPECT_EQ(scan("\x1b]" + body + std::string(4092 - body.size(), 'a') + "\x1b\\").size(), 1u);
  EXPECT_TRUE(scan("\x1b]" + body + std::string(4093 - body.size(), 'a') + "\x1b\\").empty());
  EXPECT_EQ(scan("\x1b]" + body + std::string(4093 - body.size(), 'a') + "\x07").size(), 1u);
}

TEST(Prescan, PlainTextLeavesTheStateUntouched) {
  PrescanState state;
  state.buffer.reserve(100);
  const std::string text(1000, 'a');
  EXPECT_TRUE(prescan_pty_output(state, text).empty());
  EXPECT_EQ(state.mode, PrescanState::Mode::Ground);
  EXPECT_EQ(find_escape(text + "\x1b"), 1000u);
  for (std::size_t at = 0; at < 40; ++at) {
    std::string s(40, 'z');
    s[at] = '\x1b';
    EXPECT_EQ(find_escape(s), at);
  }
}

}  // namespace
}  // namespace tivask::terminal
