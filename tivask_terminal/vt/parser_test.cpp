#include "tivask_terminal/vt/parser.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tivask::terminal::vt {
namespace {

// Writes every callback as one line of text.
class Recorder : public Handler {
 public:
  std::vector<std::string> log;
  std::string text;  // printed characters, ASCII runs included

  void print(char32_t c) override {
    text += c < 0x80 ? std::string(1, static_cast<char>(c)) : fmt::format("<U+{:04X}>", static_cast<uint32_t>(c));
  }
  void print_ascii(std::string_view run) override {
    text += run;
    ++ascii_runs;
  }
  void execute(uint8_t b) override { log.push_back(fmt::format("exec {:02x}", b)); }
  void esc_dispatch(const Intermediates& ints, uint8_t final) override {
    log.push_back(fmt::format("esc '{}' {}", ints.to_string(), static_cast<char>(final)));
  }
  void csi_dispatch(const Params& p, const Intermediates& ints, bool ignore, uint8_t final) override {
    log.push_back(fmt::format("csi '{}' {}{} {}", ints.to_string(), p.to_string(), ignore ? " ignore" : "",
                              static_cast<char>(final)));
  }
  void osc_dispatch(const std::vector<std::string_view>& params, bool bel) override {
    std::string joined;
    for (auto p : params) joined += "[" + std::string(p) + "]";
    log.push_back(fmt::format("osc {}{}", joined, bel ? " bel" : " st"));
  }
  void dcs_hook(const Params& p, const Intermediates& ints, bool, uint8_t final) override {
    log.push_back(fmt::format("hook '{}' {} {}", ints.to_string(), p.to_string(), static_cast<char>(final)));
  }
  void dcs_put(uint8_t b) override { puts += static_cast<char>(b); }
  void dcs_unhook() override { log.push_back("unhook " + puts); }

  std::string puts;
  int ascii_runs = 0;
};

std::vector<std::string> parse(std::string_view bytes) {
  Parser parser;
  Recorder r;
  parser.advance(r, bytes);
  return r.log;
}

TEST(Parser, CsiParametersAndIntermediates) {
  struct Case {
    std::string_view input;
    std::string expected;
  };
  const Case cases[] = {
      {"\x1b[A", "csi '' [] A"},
      {"\x1b[0A", "csi '' [[0]] A"},
      {"\x1b[3;0H", "csi '' [[3], [0]] H"},
      {"\x1b[;5H", "csi '' [[0], [5]] H"},
      {"\x1b[1;H", "csi '' [[1], [0]] H"},
      {"\x1b[38:2:1:2:3m", "csi '' [[38, 2, 1, 2, 3]] m"},
      {"\x1b[4:3;1m", "csi '' [[4, 3], [1]] m"},
      {"\x1b[70000m", "csi '' [[65535]] m"},
      {"\x1b[?25;1049h", "csi '?' [[25], [1049]] h"},
      {"\x1b[?1$p", "csi '?$' [[1]] p"},
      {"\x1b[>c", "csi '>' [] c"},
      {"\x1b[ q", "csi ' ' [] q"},
      {"\x1b[1 !\"p", "csi ' !' [[1]] ignore p"},
      // A private marker after a parameter is malformed: nothing is dispatched.
      {"\x1b[1?h", ""},
  };
  for (const Case& c : cases) {
    const auto log = parse(c.input);
    const std::string got = log.empty() ? "" : log.front();
    EXPECT_EQ(got, c.expected) << c.input.substr(1);
  }
}

TEST(Parser, MoreThanThirtyTwoValuesSetsTheIgnoreFlag) {
  std::string seq = "\x1b[";
  for (int i = 0; i < 33; ++i) seq += "1;";
  seq += "1m";
  const auto log = parse(seq);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(" ignore m"), std::string::npos);
}

TEST(Parser, ControlsInsideSequencesAndAborts) {
  // C0 inside a CSI executes without ending it; CAN aborts and executes; ESC restarts.
  EXPECT_EQ(parse("\x1b[2\nA"), (std::vector<std::string>{"exec 0a", "csi '' [[2]] A"}));
  EXPECT_EQ(parse("\x1b[2\x18" "A"), (std::vector<std::string>{"exec 18"}));
  EXPECT_EQ(parse("\x1b[2\x1b[3B"), (std::vector<std::string>{"csi '' [[3]] B"}));
  EXPECT_EQ(parse("\x1b(0\x1b#8\x1b" "c"),
            (std::vector<std::string>{"esc '(' 0", "esc '#' 8", "esc '' c"}));
}

TEST(Parser, OscStringsSplitAndTerminate) {
  EXPECT_EQ(parse("\x1b]0;title;with;semis\x07"), (std::vector<std::string>{"osc [0][title][with][semis] bel"}));
  EXPECT_EQ(parse("\x1b]2;x\x1b\\"), (std::vector<std::string>{"osc [2][x] st", "esc '' \\"}));
  // UTF-8 inside an OSC is passed through as bytes.
  EXPECT_EQ(parse("\x1b]2;\xc3\xa9\x07"), (std::vector<std::string>{"osc [2][\xc3\xa9] bel"}));
  // CAN drops the string.
  EXPECT_EQ(parse("\x1b]2;x\x18"), (std::vector<std::string>{"exec 18"}));
}

TEST(Parser, OversizedOscIsDroppedAndParsingRecovers) {
  Parser parser;
  Recorder r;
  std::string big = "\x1b]52;c;";
  parser.advance(r, big);
  const std::string chunk(1 << 20, 'A');
  for (std::size_t sent = 0; sent <= kMaxOscBytes; sent += chunk.size()) parser.advance(r, chunk);
  parser.advance(r, "\x07ok");
  EXPECT_TRUE(r.log.empty());
  EXPECT_EQ(r.text, "ok");
}

TEST(Parser, AWholeOversizedOscInOneCallIsDroppedToo) {
  Parser parser;
  Recorder r;
  parser.advance(r, "\x1b]2;" + std::string(kMaxOscBytes, 'A') + "\x07ok");
  EXPECT_TRUE(r.log.empty());
  EXPECT_EQ(r.text, "ok");
}

// Feeds `input` cut in two at `cut` to a fresh parser and recorder; the
// calls must be those of `expected`.
template <class R = Recorder>
void expect_same_calls_cut_at(std::string_view input, std::size_t cut, const Recorder& expected) {
  Parser parser;
  R r;
  parser.advance(r, input.substr(0, cut));
  parser.advance(r, input.substr(cut));
  EXPECT_EQ(r.log, expected.log) << "cut at " << cut;
  EXPECT_EQ(r.text, expected.text) << "cut at " << cut;
}

// Whole sequences take shortcuts (a CSI of digits read at once, an OSC handed
// over from the input); cut anywhere, they go through the state machine.
// Both ways must give the same calls.
TEST(Parser, CuttingTheInputAnywhereGivesTheSameCalls) {
  const std::string tail(48, '.');
  const std::string inputs[] = {
      "\x1b[12;34H\x1b[38;5;200mtext\x1b[0m" + tail,
      "\x1b[1;48;2;255;128;0m\x1b[;7;m\x1b[m\x1b[123456789m\x1b[1234567890123;1H" + tail,
      "\x1b[3:4m\x1b[?25h\x1b[2 q\x1b[1\n2H" + tail,
      // Parameters past the first 16 bytes, separators among them; other
      // sequences right after a CSI.
      "\x1b[1;38;2;10;20;30;48;5;100m\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13m\x1b(0\x1b[2m\x1b]2;t\x07\x1b[3m\x1b[?5hx" +
          tail,
      "\x1b]0;a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q\x07\x1b]2;x\ny\x1b\\\x1b]8;;u\x18z" + tail,
  };
  for (const std::string& input : inputs) {
    Parser whole_parser;
    Recorder whole;
    whole_parser.advance(whole, input);
    for (std::size_t cut = 1; cut < input.size(); ++cut) expect_same_calls_cut_at(input, cut, whole);
  }
}

TEST(Parser, DcsIsHookedAndStringsAreSwallowed) {
  Parser parser;
  Recorder r;
  parser.advance(r, "\x1bP1;2|abc\x1b\\\x1b_Gkitty\x1b\\\x1b^pm\x1b\\\x1bXsos\x1b\\z");
  EXPECT_EQ(r.log, (std::vector<std::string>{"hook '' [[1], [2]] |", "unhook abc", "esc '' \\", "esc '' \\",
                                             "esc '' \\", "esc '' \\"}));
  EXPECT_EQ(r.text, "z");
}

TEST(Parser, Utf8IsDecodedAcrossChunksAndInvalidBytesBecomeReplacement) {
  struct Case {
    std::vector<std::string_view> chunks;
    std::string expected;
  };
  const Case cases[] = {
      {{"\xe4\xb8", "\xad"}, "<U+4E2D>"},
      {{"\xf0\x9f", "\x98", "\x80!"}, "<U+1F600>!"},
      {{"a\xffz"}, "a<U+FFFD>z"},
      {{"\xe4\xb8z"}, "<U+FFFD>z"},            // truncated sequence
      {{"\xc0\xaf"}, "<U+FFFD><U+FFFD>"},      // overlong lead and a stray continuation
      {{"\xed\xa0\x80"}, "<U+FFFD><U+FFFD><U+FFFD>"},  // surrogate
      {{"\xe4\xb8\x1b[A"}, "<U+FFFD>"},        // ESC interrupts a character
  };
  for (const Case& c : cases) {
    Parser parser;
    Recorder r;
    for (auto chunk : c.chunks) parser.advance(r, chunk);
    EXPECT_EQ(r.text, c.expected);
  }
}

// Takes runs beyond ASCII whole, recording them as print() would.
class RunRecorder : public Recorder {
 public:
  void print_run(std::u32string_view run) override {
    EXPECT_GE(run.front(), U'\u00A0');
    for (char32_t c : run) {
      EXPECT_TRUE(c >= U'\u00A0' || (c >= 0x20 && c < 0x7F)) << static_cast<uint32_t>(c);
      print(c);
    }
    ++runs;
  }
  int runs = 0;
};

// Runs of characters beyond ASCII go over in one call, cut anywhere or not;
// they must give the characters that print() alone gives.
TEST(Parser, RunsBeyondAsciiGiveTheSameCharactersCutAnywhere) {
  const std::string inputs[] = {
      "\xe4\xb8\xad\xe6\x96\x87 e\xcc\x81 \xf0\x9f\x98\x80 \xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd\r\n"
      "\xf0\x9f\x87\xa9\xf0\x9f\x87\xaa\xce\xb1\xce\xb2\xce\xb3\xe2\x94\x80\xe2\x94\x82x",
      // A C1 control, malformed bytes and an escape inside runs.
      "\xce\xb1\xc2\x9b\xce\xb2\xff\xce\xb3\xe4\xb8\xce\xb4\xed\xa0\x80\xce\xb5\x1b[1m\xce\xb6\xc2\xa0z",
      std::string(100, '\xce') + "\xb1",
      "\xce\xb1 a longer stretch of ASCII text \xce\xb2\x7f\xce\xb3 \t\xce\xb4",
      [] {  // longer than one hand-off
        std::string s;
        for (int i = 0; i < 100; ++i) s += "\xce\xb1\xe4\xb8\xad";
        return s;
      }(),
  };
  for (const std::string& input : inputs) {
    Parser reference_parser;
    Recorder reference;  // print() only
    for (char ch : input) reference_parser.advance(reference, std::string_view(&ch, 1));
    for (std::size_t cut = 0; cut <= input.size(); ++cut) expect_same_calls_cut_at<RunRecorder>(input, cut, reference);
  }
  // Short ASCII words go along in the run; a long ASCII stretch goes back to
  // the ASCII path.
  const struct {
    const char* input;
    int runs;
  } counts[] = {
      {"\xce\xb1\xce\xb2\xce\xb3 \xe2\x94\x80\xe2\x94\x82", 1},
      {"\xce\xb1 sixteen letter \xce\xb2", 1},
      {"\xce\xb1 sixteen letters \xce\xb2", 2},
      {"\xce\xb1 ab\x1b[1m\xce\xb2", 2},
  };
  for (const auto& c : counts) {
    Parser parser;
    RunRecorder r;
    parser.advance(r, c.input);
    EXPECT_EQ(r.runs, c.runs) << c.input;
  }
}

// Random text of valid and malformed UTF-8 pieces, C1 controls and ASCII
// stretches of every length, whole and cut at a random place, against the
// byte-by-byte decoding.
TEST(Parser, RandomRunsGiveTheSameCharactersAsBytes) {
  const std::string_view pieces[] = {
      "a", " ", "~", "\x7f", "\t", "\xce\xb1", "\xe4\xb8\xad", "\xf0\x9f\x98\x80", "\xc2\xa0", "\xc2\x9b",
      "\xc2\x85", "\xe0\xa0\x80", "\xe0\x9f\xbf", "\xed\x9f\xbf", "\xed\xa0\x80", "\xef\xbf\xbf",
      "\xf0\x90\x80\x80", "\xf0\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf", "\xf4\x90\x80\x80", "\xf5\x80\x80\x80",
      "\xc0\xaf", "\xc1\xbf", "\x80", "\xbf", "\xff", "\xe4\xb8", "\xf0\x9f\x98", "abcdefghijklmnop", "q",
  };
  std::mt19937 rng(5);
  for (int round = 0; round < 2000; ++round) {
    std::string input;
    const int length = 1 + static_cast<int>(rng() % 40);
    for (int k = 0; k < length; ++k) input += pieces[rng() % std::size(pieces)];
    SCOPED_TRACE(::testing::PrintToString(input));
    Parser reference_parser;
    Recorder reference;
    for (char ch : input) reference_parser.advance(reference, std::string_view(&ch, 1));
    expect_same_calls_cut_at<RunRecorder>(input, input.size(), reference);
    expect_same_calls_cut_at<RunRecorder>(input, rng() % (input.size() + 1), reference);
  }
}

// Every lead byte with the second bytes at the edges of the allowed ranges
// (overlong forms, surrogates, the end of Unicode), decoded whole against the
// byte-by-byte decoder.
TEST(Parser, EveryLeadByteDecodesWholeAsByteByByte) {
  const uint8_t seconds[] = {0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0};
  const char* const tails[] = {"", "\x80", "\xbf\xbf", "\x80\x80 ", "\xbf\xbf\xbf"};
  for (int lead = 0x80; lead <= 0xFF; ++lead) {
    for (uint8_t second : seconds) {
      for (const char* tail : tails) {
        const std::string bytes = std::string{static_cast<char>(lead), static_cast<char>(second)} + tail + "\xce\xb1";
        // Alone, and after a character beyond ASCII (decoded inside a run).
        for (const std::string& input : {bytes, "\xce\xb1" + bytes}) {
          SCOPED_TRACE(::testing::PrintToString(input));
          Parser reference_parser;
          Recorder reference;
          for (char ch : input) reference_parser.advance(reference, std::string_view(&ch, 1));
          expect_same_calls_cut_at<RunRecorder>(input, input.size(), reference);
        }
      }
    }
  }
}

TEST(Parser, C1CodePointsAreExecutedNotPrinted) {
  Parser parser;
  Recorder r;
  parser.advance(r, "\xc2\x9b" "a");
  EXPECT_EQ(r.log, (std::vector<std::string>{"exec 9b"}));
  EXPECT_EQ(r.text, "a");
}

TEST(Parser, AsciiRunsArriveWhole) {
  Parser parser;
  Recorder r;
  parser.advance(r, "hello world\r\nsecond line");
  EXPECT_EQ(r.text, "hello worldsecond line");
  EXPECT_EQ(r.ascii_runs, 2);
}

class StopAfterCsi : public Recorder {
 public:
  void csi_dispatch(const Params& p, const Intermediates& ints, bool ignore, uint8_t final) override {
    Recorder::csi_dispatch(p, ints, ignore, final);
    end_run_here();
  }
};

TEST(Parser, HandlerCanEndARunAfterACsi) {
  Parser parser;
  StopAfterCsi r;
  const std::string_view bytes = "ab\x1b[?2026hcd";
  const std::size_t consumed = parser.advance(r, bytes);
  EXPECT_EQ(consumed, 10u);
  EXPECT_EQ(r.text, "ab");
}

}  // namespace
}  // namespace tivask::terminal::vt
