// Printing: widths, grapheme joining, DEC graphics, insert mode and wrapping.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

using testing::TermHarness;

TEST(TermInput, SplitUtf8PrintsOnceAndInvalidBytesPrintReplacement) {
  TermHarness h;
  h.feed("\xe4\xb8");
  h.feed("\xad|\xff|");
  EXPECT_EQ(h.row(0), "\xe4\xb8\xad|\xef\xbf\xbd|");
  EXPECT_TRUE(h.cell(0, 0).has(CellFlags::WIDE_CHAR));
  EXPECT_TRUE(h.cell(0, 1).has(CellFlags::WIDE_SPACER));
  EXPECT_EQ(h.cursor().column.value, 5u);
}

TEST(TermInput, CombiningMarkJoinsThePreviousCell) {
  TermHarness h;
  h.feed("e\xcc\x81x");
  EXPECT_EQ(h.cell(0, 0).c, U'e');
  ASSERT_NE(h.cell(0, 0).zerowidth(), nullptr);
  EXPECT_EQ(*h.cell(0, 0).zerowidth(), std::vector<char32_t>{0x301});
  EXPECT_EQ(h.cell(0, 1).c, U'x');
}

TEST(TermInput, EqualCombiningSequencesShareOneRecordUntilChanged) {
  TermHarness h;
  h.feed("e\xcc\x81 e\xcc\x81");
  EXPECT_TRUE(h.cell(0, 0).extra.same(h.cell(0, 2).extra));
  h.feed("\xcc\x82");
  EXPECT_EQ(h.cell(0, 0).zerowidth()->size(), 1u);
  EXPECT_EQ(*h.cell(0, 2).zerowidth(), (std::vector<char32_t>{0x301, 0x302}));
}

TEST(TermInput, EndlessCombiningCharactersAreCapped) {
  TermHarness h;
  h.feed("e\xcc\x81\x1b[65535b");
  ASSERT_NE(h.cell(0, 0).zerowidth(), nullptr);
  EXPECT_EQ(h.cell(0, 0).zerowidth()->size(), Term::kMaxZeroWidthPerCell);
  EXPECT_EQ(h.cursor().column.value, 1u);
}

TEST(TermInput, CombiningMarkAfterMotionAttachesLeftOfCursorWithoutDamage) {
  TermHarness h;
  h.feed("ab\x1b[D");
  h.term.damage().reset(80);
  h.feed("\xcc\x81");
  ASSERT_NE(h.cell(0, 0).zerowidth(), nullptr);
  EXPECT_FALSE(h.term.damage().lines()[0].damaged());
  EXPECT_EQ(h.cursor().column.value, 1u);
}

TEST(TermInput, EmojiSequencesJoinIntoOneWideCell) {
  struct Case {
    std::string_view input;
    std::size_t cursor_column;
  };
  const Case cases[] = {
      {"\xe2\x9d\xa4\xef\xb8\x8f", 2},                              // heart + VS16 becomes wide
      {"\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9", 2},          // man ZWJ woman
      {"\xf0\x9f\x87\xba\xf0\x9f\x87\xb8", 2},                      // flag
      {"1\xef\xb8\x8f\xe2\x83\xa3", 2},                             // keycap
      {"\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd", 2},                      // thumbs up + skin tone
  };
  for (const Case& c : cases) {
    TermHarness h;
    h.feed(c.input);
    EXPECT_EQ(h.cursor().column.value, c.cursor_column) << c.input;
    EXPECT_TRUE(h.cell(0, 0).has(CellFlags::WIDE_CHAR)) << c.input;
    EXPECT_TRUE(h.cell(0, 1).has(CellFlags::WIDE_SPACER)) << c.input;
    EXPECT_EQ(h.row(0), c.input);
  }
}

// Per cell of a short terminal's row: W the left half of a double-width
// character, s its spacer, L a leading spacer before a wrap, . anything else.
std::string halves(const TermHarness& h, int32_t line) {
  std::string out;
  for (uint32_t c = 0; c < h.term.columns(); ++c) {
    const Cell& cell = h.cell(line, c);
    out += cell.has(CellFlags::WIDE_CHAR)             ? 'W'
           : cell.has(CellFlags::WIDE_SPACER)         ? 's'
           : cell.has(CellFlags::LEADING_WIDE_SPACER) ? 'L'
                                                      : '.';
  }
  return out;
}

TEST(TermInput, WideCharactersAndClustersAtTheEdges) {
  struct Case {
    const char* what;
    std::string_view input;
    std::string rows[2];
    std::string halves[2];
    Point cursor;
    bool pending_wrap = false;
  };
  const Case cases[] = {
      {"wide over the halves of two wide characters", "\xe4\xb8\xad\xe4\xb8\xad\x1b[1;2H\xe6\x96\x87",
       {" \xe6\x96\x87", ""}, {".Ws.......", ".........."}, Point(Line(0), Column(3))},
      {"overwriting a wrapped wide character drops the leading spacer above",
       "\x1b[1;10H\xe4\xb8\xad\x1b[2;1Hx", {"", "x"}, {"..........", ".........."}, Point(Line(1), Column(1))},
      {"wide at column 0 over a wrapped wide character", "\x1b[1;10H\xe4\xb8\xad\x1b[2;1H\xe6\x96\x87",
       {"", "\xe6\x96\x87"}, {"..........", "Ws........"}, Point(Line(1), Column(2))},
      {"combining mark on a wide character", "\xe4\xb8\xad\xcc\x81x", {"\xe4\xb8\xad\xcc\x81x", ""},
       {"Ws........", ".........."}, Point(Line(0), Column(3))},
      {"combining mark while a wrap is pending", "\x1b[1;10Ha\xcc\x81", {"         a\xcc\x81", ""},
       {"..........", ".........."}, Point(Line(0), Column(9)), true},
      {"skin tone joins an emoji in the last two columns", "\x1b[1;9H\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd",
       {"        \xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd", ""}, {"........Ws", ".........."}, Point(Line(0), Column(9)),
       true},
      {"emoji after a pending wrap starts the next line", "\x1b[1;10Hx\xf0\x9f\x98\x80",
       {"         x", "\xf0\x9f\x98\x80"}, {"..........", "Ws........"}, Point(Line(1), Column(2))},
      {"wide character in insert mode", "abcdefgh\x1b[1;3H\x1b[4h\xe4\xb8\xad",
       {"ab\xe4\xb8\xad" "cdefgh", ""}, {"..Ws......", ".........."}, Point(Line(0), Column(4))},
      {"presentation selector widens in insert mode", "abc\x1b[1;1H\x1b[4h\xe2\x9d\xa4\xef\xb8\x8f",
       {"\xe2\x9d\xa4\xef\xb8\x8f" "abc", ""}, {"Ws........", ".........."}, Point(Line(0), Column(2))},
      {"text presentation selector narrows", "\xf0\x9f\x98\x80\xef\xb8\x8ex",
       {"\xf0\x9f\x98\x80\xef\xb8\x8ex", ""}, {"..........", ".........."}, Point(Line(0), Column(2))},
      {"box drawing and Greek are narrow", "\xe2\x94\x80\xce\xb1\xcc\x81",
       {"\xe2\x94\x80\xce\xb1\xcc\x81", ""}, {"..........", ".........."}, Point(Line(0), Column(2))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TermHarness h(10, 3);
    h.feed(c.input);
    for (int32_t line = 0; line < 2; ++line) {
      EXPECT_EQ(h.row(line), c.rows[line]) << "row " << line;
      EXPECT_EQ(halves(h, line), c.halves[line]) << "row " << line;
    }
    EXPECT_EQ(h.cursor(), c.cursor);
    EXPECT_EQ(h.term.grid().cursor.pending_wrap, c.pending_wrap);
  }
}

// Whole characters beyond ASCII reach the terminal in runs; byte by byte they
// arrive one at a time. The screen must not tell the two apart.
// Everything a row's cells hold, for comparing two terminals cell by cell.
std::string cells_of(const TermHarness& h, int32_t line) {
  std::string out;
  const Row& row = h.term.grid().row(Line(line));
  for (uint32_t c = 0; c < h.term.columns(); ++c) {
    const Cell& cell = row.at(c);
    out += fmt::format("[{:x} {:x}/{:x}/{:x} {:x}/{:x}/{:x} {:x}", static_cast<uint32_t>(cell.c),
                       static_cast<int>(cell.fg.kind()), cell.fg.named(), cell.fg.rgb().b,
                       static_cast<int>(cell.bg.kind()), cell.bg.named(), cell.bg.rgb().b,
                       static_cast<unsigned>(cell.flags));
    if (const auto* zw = cell.zerowidth())
      for (char32_t z : *zw) out += fmt::format(" +{:x}", static_cast<uint32_t>(z));
    if (cell.extra && cell.extra->hyperlink) out += " link " + cell.extra->hyperlink->uri;
    if (cell.extra && cell.extra->underline_color) out += " underline";
    out += ']';
  }
  return out + fmt::format(" occ {}", row.occ());
}

// Fed whole, runs of text take the batched paths; fed byte by byte, every
// character goes alone. Both must leave the same cells and cursor.
void expect_same_whole_and_byte_by_byte(std::string_view input) {
  SCOPED_TRACE(::testing::PrintToString(input));
  TermHarness whole(10, 3), bytes(10, 3);
  whole.feed(input);
  for (char ch : input) bytes.feed(std::string_view(&ch, 1));
  EXPECT_EQ(whole.screen(), bytes.screen());
  for (int32_t line = 0; line < 3; ++line) EXPECT_EQ(cells_of(whole, line), cells_of(bytes, line)) << "row " << line;
  EXPECT_EQ(whole.cursor(), bytes.cursor());
  EXPECT_EQ(whole.term.grid().cursor.pending_wrap, bytes.term.grid().cursor.pending_wrap);
}

TEST(TermInput, RunsBeyondAsciiPrintAsCharactersOneByOne) {
  const std::string_view inputs[] = {
      "\xe4\xb8\xad\xe6\x96\x87\xce\xb1\xce\xb2\xce\xb3\xe2\x94\x80\xe2\x94\x82\xe4\xb8\xad\xe6\x96\x87x",  // past the line end
      "\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\r\xce\xb1\xce\xb2\xce\xb3\xe6\x96\x87",  // over wide halves
      "\x1b[1;9H\xce\xb1\xe4\xb8\xad\xce\xb2",                         // wide at the last column
      "abcdefgh\x1b[1;2H\x1b[4h\xce\xb1\xe4\xb8\xad\xce\xb2\xe2\x94\x80",        // insert mode
      "\x1b[?7l\x1b[1;8H\xce\xb1\xe4\xb8\xad\xe6\x96\x87\xce\xb2",          // no autowrap
      "\xce\xb1\xcc\x81\xe4\xb8\xad\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd\xce\xb2\xe2\x9d\xa4\xef\xb8\x8f\xce\xb3",  // joins inside a run
      "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7\xe4\xb8\xad\xf0\x9f\x87\xa9\xf0\x9f\x87\xaa\xce\xb1",
      // ASCII between the characters of a run: emoji after letters, digits
      // and other emoji, wide halves under ASCII, the line end, wrapping.
      "\xce\xb1 a\xf0\x9f\x98\x80 1\xf0\x9f\x98\x80\xf0\x9f\x98\x80#\xef\xb8\x8f\xe2\x83\xa3 e\xcc\x81x",
      "\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\r\xce\xb1 b\xe6\x96\x87 cdefghij\xce\xb2kl",
      "\x1b[1;8H\xce\xb1 \xe4\xb8\xad x\xce\xb2",
      // Colours, a link and an underline colour on the template; DEC graphics
      // for the ASCII of a run.
      "\x1b[1;31;48;2;1;2;3m\xce\xb1 a\xe4\xb8\xad\x1b]8;;http://x\x1b\\\xce\xb2 q\xe4\xb8\xad\x1b]8;;\x1b\\\x1b[58;5;3m\xce\xb3 r\x1b[m",
      "\x1b(0\xce\xb1 lqk\xe2\x94\x80x_~\x1b(B\xce\xb2 lqk",
      "\x1b[?7l\x1b[1;6H\xce\xb1 abc\xe4\xb8\xad de",
      // Text after joined clusters in the same run; a cluster that widens
      // at the line end.
      "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9 a\xf0\x9f\x87\xba\xf0\x9f\x87\xb8\xf0\x9f\x87\xba b\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd\xf0\x9f\x91\x8d\xce\xb1",
      "\x1b[1;8Hx\xe2\x9d\xa4\xef\xb8\x8fy\xe2\x9d\xa4\xef\xb8\x8f\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd z",
  };
  for (std::string_view input : inputs) expect_same_whole_and_byte_by_byte(input);
}

// Random text of the kinds above, with motion, modes, colours and links
// between, printed whole and byte by byte.
TEST(TermInput, RandomMixedTextPrintsAsCharactersOneByOne) {
  const std::string_view pieces[] = {
      "a", "b", " ", "1", "#", "x_~", "\xe4\xb8\xad", "\xcc\x81", "\xe2\x80\x8d", "\xf0\x9f\x98\x80",
      "\xf0\x9f\x91\xa8", "\xf0\x9f\x8f\xbd", "\xf0\x9f\x87\xba", "\xef\xb8\x8f", "\xe2\x83\xa3", "\xce\xb1",
      "\xe2\x94\x80", "\xe2\x9d\xa4", "\xf0\xa0\x80\x80", "\r", "\n", "\x1b[2;4H", "\x1b[1;9H", "\x1b[4h", "\x1b[4l",
      "\x1b[?7l", "\x1b[?7h", "\x1b(0", "\x1b(B", "\x1b[31;44m", "\x1b[m", "\x1b]8;;http://x\x1b\\",
      "\x1b]8;;\x1b\\", "\x1b[58;5;3m", "\x1b[D", "\x1b[2C",
  };
  std::mt19937 rng(11);
  for (int round = 0; round < 300; ++round) {
    std::string input;
    const int length = 1 + static_cast<int>(rng() % 60);
    for (int k = 0; k < length; ++k) input += pieces[rng() % std::size(pieces)];
    expect_same_whole_and_byte_by_byte(input);
  }
}

TEST(TermInput, CombiningRecordsAreSharedPerLinkAndSequence) {
  TermHarness h;
  h.feed("e\xcc\x81\x1b]8;;http://a\x1b\\e\xcc\x81\x1b]8;;\x1b\\e\xcc\x81"
         "\x1b]8;;http://a\x1b\\e\xcc\x81\x1b]8;;\x1b\\");
  EXPECT_TRUE(h.cell(0, 0).extra.same(h.cell(0, 2).extra));
  EXPECT_FALSE(h.cell(0, 0).extra.same(h.cell(0, 1).extra));
  ASSERT_NE(h.cell(0, 1).zerowidth(), nullptr);
  EXPECT_EQ(*h.cell(0, 1).zerowidth(), std::vector<char32_t>{0x301});
  ASSERT_NE(h.cell(0, 1).extra->hyperlink, nullptr);
  EXPECT_EQ(h.cell(0, 1).extra->hyperlink->uri, "http://a");
  ASSERT_NE(h.cell(0, 3).extra->hyperlink, nullptr);
  EXPECT_EQ(*h.cell(0, 3).zerowidth(), std::vector<char32_t>{0x301});
  // A longer sequence grows from the shared record without changing it.
  h.feed("\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9 \xf0\x9f\x91\xa8\xe2\x80\x8d x");
  EXPECT_EQ(*h.cell(0, 4).zerowidth(), (std::vector<char32_t>{0x200D, 0x1F469}));
  EXPECT_EQ(*h.cell(0, 7).zerowidth(), std::vector<char32_t>{0x200D});
}

TEST(TermInput, MotionBetweenJoinerAndEmojiKeepsThemApart) {
  TermHarness h;
  h.feed("\xf0\x9f\x91\xa8\xe2\x80\x8d\x1b[C\x1b[D\xf0\x9f\x91\xa9");
  EXPECT_EQ(h.cell(0, 2).c, U'\U0001F469');
  EXPECT_EQ(h.cursor().column.value, 4u);
}

TEST(TermInput, PresentationSelectorInLastColumnWrapsWithLeadingSpacer) {
  TermHarness h(10, 3);
  h.feed("\x1b[1;10H\xe2\x9d\xa4\xef\xb8\x8f");
  EXPECT_TRUE(h.cell(0, 9).has(CellFlags::LEADING_WIDE_SPACER));
  EXPECT_EQ(h.cell(1, 0).c, U'\u2764');
  EXPECT_TRUE(h.cell(1, 0).has(CellFlags::WIDE_CHAR));
  EXPECT_EQ(h.cursor(), Point(Line(1), Column(2)));
}

TEST(TermInput, WideCharacterInLastColumn) {
  TermHarness h(10, 3);
  h.feed("\x1b[1;10H\xe4\xb8\xad");
  EXPECT_TRUE(h.cell(0, 9).has(CellFlags::LEADING_WIDE_SPACER));
  EXPECT_TRUE(h.cell(0, 9).has(CellFlags::WRAPPED));
  EXPECT_TRUE(h.cell(1, 0).has(CellFlags::WIDE_CHAR));
  EXPECT_EQ(h.row(1), "\xe4\xb8\xad");

  TermHarness nowrap(10, 3);
  nowrap.feed("\x1b[?7l\x1b[1;10H\xe4\xb8\xad");
  EXPECT_EQ(nowrap.row(0), "");
  EXPECT_TRUE(nowrap.term.grid().cursor.pending_wrap);
  EXPECT_EQ(nowrap.cursor(), Point(Line(0), Column(9)));
}

TEST(TermInput, WideCharactersInASingleColumnAreDropped) {
  TermHarness h(1, 3);
  h.feed("\xe4\xb8\xad\xe2\x9d\xa4\xef\xb8\x8f" "a");
  EXPECT_EQ(h.row(0), "\xe2\x9d\xa4\xef\xb8\x8f");  // the heart stays narrow
  EXPECT_FALSE(h.cell(0, 0).has(CellFlags::WIDE_CHAR));
  EXPECT_EQ(h.row(1), "a");
}

TEST(TermInput, OverwritingHalfOfAWideCharacterClearsTheOtherHalf) {
  TermHarness h;
  h.feed("\xe4\xb8\xad\x1b[1;2Hx");
  EXPECT_FALSE(h.cell(0, 0).has(CellFlags::WIDE_CHAR));
  EXPECT_EQ(h.cell(0, 0).c, U' ');
  EXPECT_EQ(h.row(0), " x");
  TermHarness left;
  left.feed("\xe4\xb8\xad\x1b[1;1Hy");
  EXPECT_FALSE(left.cell(0, 1).has(CellFlags::WIDE_SPACER));
}

TEST(TermInput, InsertModeShiftsTheRow) {
  TermHarness h(6, 2);
  h.feed("abcdef\x1b[1;3H\x1b[4hX");
  EXPECT_EQ(h.row(0), "abXcde");
}

TEST(TermInput, DecSpecialGraphics) {
  TermHarness h;
  h.feed("\x1b(0lqk\x1b(Bq");
  EXPECT_EQ(h.row(0), "\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90q");
  TermHarness shifted;
  shifted.feed("\x0eq\x1b)0q\x0fq");
  EXPECT_EQ(shifted.row(0), "q\xe2\x94\x80q");
}

TEST(TermInput, ControlAndDeleteCharactersAreNotPrinted) {
  TermHarness h;
  h.term.input(0x7F);
  h.term.input(0x85);
  h.term.input(0x01);
  EXPECT_EQ(h.row(0), "");
  EXPECT_EQ(h.cursor().column.value, 0u);
}

TEST(TermInput, AutowrapOffOverwritesTheLastColumn) {
  TermHarness h(5, 2);
  h.feed("\x1b[?7labcdefg");
  EXPECT_EQ(h.row(0), "abcdg");
  EXPECT_EQ(h.row(1), "");
}


// Rows recycled from the top of a full history must give back every extras
// record their cells held, whichever way of printing put it there. (Combining
// characters are left out: the memo of shared records keeps a few alive.)
TEST(TermInput, RecycledRowsReleaseTheExtrasOfEveryPrintingPath) {
  struct Case {
    const char* name;
    std::string before;  // sent before the link opens
    std::string linked;  // printed while it is open
  };
  const Case cases[] = {
      {"ascii run", "", "ab"},
      {"wide and accented", "", "\xe4\xb8\xad \xc3\xa9"},
      {"over earlier text", "xyz\r", "ab"},
      {"insert mode", "xyz\r\x1b[4h", "ab"},
      {"dec graphics", "\x1b(0", "qx"},
      {"wrapping", "", std::string(25, 'w')},
  };
  for (const Case& c : cases) {
    TermHarness h(20, 3, 2);
    h.feed(c.before + "\x1b]8;;https://example.com\x1b\\" + c.linked + "\x1b]8;;\x1b\\\x1b[4l\x1b(B");
    std::shared_ptr<const Hyperlink> link;
    for (int32_t line = 0; line < 2 && !link; ++line)
      for (uint32_t col = 0; col < 20 && !link; ++col)
        if (const CellExtras* extras = h.cell(line, col).extra.get()) link = extras->hyperlink;
    ASSERT_NE(link, nullptr) << c.name;
    ASSERT_GT(link.use_count(), 1) << c.name;
    for (int i = 0; i < 100; ++i) h.feed("plain text\r\n");
    EXPECT_EQ(link.use_count(), 1) << c.name;
  }
}
}  // namespace
}  // namespace tivask::terminal
