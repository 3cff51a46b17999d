#include <gtest/gtest.h>

#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

using testing::TermHarness;

// Every row from the top of the history, with "+" after a wrapped row.
std::string all_rows(const Term& t) {
  std::string out;
  for (int32_t l = t.topmost_line().value; l <= t.bottommost_line().value; ++l) {
    const Row& row = t.grid().row(Line(l));
    out += dump_row(row);
    if (row.last().has(CellFlags::WRAPPED)) out += "+";
    out += "\n";
  }
  return out;
}

void expect_invariants(const Term& t) {
  const Grid& g = t.grid();
  for (int32_t l = g.topmost_line().value; l <= g.bottommost_line().value; ++l)
    ASSERT_EQ(g.row(Line(l)).size(), g.columns()) << "line " << l;
  EXPECT_LE(g.history_size(), g.max_scroll_limit());
  EXPECT_LE(g.display_offset(), g.history_size());
  EXPECT_GE(g.cursor.point.line.value, 0);
  EXPECT_LT(g.cursor.point.line.value, static_cast<int32_t>(g.screen_lines()));
  EXPECT_LT(g.cursor.point.column.value, g.columns());
}

TEST(Resize, WidthChangesReflowLogicalLines) {
  const std::string hundred = std::string(50, 'a') + std::string(50, 'b');
  const std::string wide_at_end = std::string(78, 'x') + "\u4e2d";
  const struct {
    std::string name;
    std::string text;
    std::size_t from;
    std::size_t to;
    std::string rows;  // the top rows after the resize
  } cases[] = {
      {"blank tail is dropped", "abc", 80, 40, "abc\n\n"},
      {"100 cells at 40", hundred, 80, 40, hundred.substr(0, 40) + "+\n" + hundred.substr(40, 40) + "+\n" +
                                                hundred.substr(80) + "\n"},
      {"100 cells at 120", hundred, 80, 120, hundred + "\n\n"},
      {"wide char moves down", wide_at_end, 80, 79, std::string(78, 'x') + "+\n\u4e2d\n"},
      {"wrapped wide char", std::string(9, 'y') + "\u4e2d\u6587", 10, 8, "yyyyyyyy+\ny\u4e2d\u6587\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TermHarness h(c.from, 3, 100);
    h.feed(c.text);
    h.term.resize(static_cast<uint16_t>(c.to), 3);
    EXPECT_EQ(all_rows(h.term).substr(0, c.rows.size()), c.rows);
    expect_invariants(h.term);
  }
}

TEST(Resize, LeadingSpacerTakesTheLastColumnAndGoesAwayOnGrowth) {
  TermHarness h(80, 3, 100);
  h.feed(std::string(78, 'x') + "\u4e2d");
  h.term.resize(79, 3);
  // The screen keeps its bottom: the first half of the line went up.
  EXPECT_EQ(all_rows(h.term), std::string(78, 'x') + "+\n\u4e2d\n\n\n");
  EXPECT_TRUE(h.cell(-1, 78).has(CellFlags::LEADING_WIDE_SPACER));
  EXPECT_TRUE(h.cell(0, 0).has(CellFlags::WIDE_CHAR));
  h.term.resize(80, 3);
  EXPECT_EQ(all_rows(h.term), std::string(78, 'x') + "\u4e2d\n\n\n");
  EXPECT_TRUE(h.cell(0, 78).has(CellFlags::WIDE_CHAR));
  EXPECT_FALSE(h.cell(0, 79).has(CellFlags::WRAPPED));
}

TEST(Resize, ShrinkingThenWideningRestoresTheLines) {
  const std::string texts[] = {
      "short\r\n" + std::string(100, 'p') + "\r\nafter",
      std::string(35, 'a') + "\u4e2d\u6587\u4e2d" + std::string(30, 'b') + "\r\n$ ",
      "one\r\n\r\ntwo three four five six seven eight nine ten eleven twelve",
  };
  for (const std::string& text : texts) {
    TermHarness h(80, 6, 100);
    h.feed(text);
    const std::string before = all_rows(h.term);
    const Point cursor = h.cursor();
    for (uint16_t w : {40, 17, 9, 33}) {
      h.term.resize(w, 6);
      expect_invariants(h.term);
    }
    h.term.resize(80, 6);
    EXPECT_EQ(all_rows(h.term), before) << text;
    EXPECT_EQ(h.cursor(), cursor) << text;
  }
}

// The text of the logical line that starts at `line`.
std::string logical_text(const Term& t, int32_t line) {
  std::string out;
  for (; line <= t.bottommost_line().value; ++line) {
    const Row& row = t.grid().row(Line(line));
    out += dump_row(row);
    if (!row.last().has(CellFlags::WRAPPED)) break;
  }
  return out;
}

int32_t line_starting_with(const Term& t, std::string_view prefix) {
  for (int32_t l = t.topmost_line().value; l <= t.bottommost_line().value; ++l)
    if (dump_row(t.grid().row(Line(l))).starts_with(prefix)) return l;
  return INT32_MIN;
}

TEST(Resize, CursorKeepsItsPlaceInWrappedText) {
  const struct {
    std::size_t to;
    int32_t rows_down;  // from the prompt's first row
    uint32_t column;
    bool pending;
  } cases[] = {
      {50, 2, 0, false},  // 100 cells end exactly at a row end
      {40, 2, 20, false},
      {100, 0, 99, true},  // offset equals the width
      {120, 0, 100, false},
      {7, 14, 2, false},
  };
  for (const auto& c : cases) {
    TermHarness h(80, 5, 100);
    h.feed("$ " + std::string(98, 'c'));  // a 100-cell prompt line, cursor after it
    ASSERT_EQ(h.cursor(), Point(Line(1), Column(20)));
    h.term.resize(static_cast<uint16_t>(c.to), 5);
    const int32_t prompt = line_starting_with(h.term, "$ ");
    EXPECT_EQ(h.cursor().line.value - prompt, c.rows_down) << c.to;
    EXPECT_EQ(h.cursor().column.value, c.column) << c.to;
    EXPECT_EQ(h.term.grid().cursor.pending_wrap, c.pending) << c.to;
    h.feed("Z");  // the next character lands right after the text
    EXPECT_EQ(logical_text(h.term, line_starting_with(h.term, "$ ")), "$ " + std::string(98, 'c') + "Z") << c.to;
    expect_invariants(h.term);
  }
}

TEST(Resize, HeightChangesMoveRowsBetweenScreenAndHistory) {
  for (bool anchored : {false, true}) {
    TermConfig config;
    config.bottom_anchored_short_views = anchored;
    TermHarness h(config, 20, 24);
    for (int i = 0; i < 23; ++i) h.feed("row " + std::to_string(i) + (i < 22 ? "\r\n" : ""));
    h.feed("\x1b[21;1H");  // cursor on line 20, text down to line 22
    h.term.resize(20, 10);
    EXPECT_EQ(h.term.history_size(), anchored ? 13u : 11u);
    EXPECT_EQ(h.cursor().line.value, anchored ? 7 : 9);
    expect_invariants(h.term);
  }
  // The cursor row never leaves the top, whatever lies below it.
  TermConfig config;
  config.bottom_anchored_short_views = true;
  TermHarness top(config, 20, 24);
  top.feed("\x1b[23;1Hbottom\x1b[1;1Htop");
  top.term.resize(20, 10);
  EXPECT_EQ(top.row(0), "top");
  EXPECT_EQ(top.term.history_size(), 0u);
}

TEST(Resize, GrowingTheHeightTakesRowsFromTheHistory) {
  for (bool anchored : {false, true}) {
    TermConfig config;
    config.bottom_anchored_short_views = anchored;
    TermHarness h(config, 20, 5);
    h.feed("h0\r\nh1\r\nh2\r\ns0\r\ns1\r\ns2\r\ns3\r\ns4");
    ASSERT_EQ(h.term.history_size(), 3u);
    h.term.resize(20, 10);
    if (anchored) {
      EXPECT_EQ(h.term.history_size(), 3u);
      EXPECT_EQ(h.row(0), "s0");
      EXPECT_EQ(h.cursor().line.value, 4);
      EXPECT_EQ(h.row(5), "");
    } else {
      EXPECT_EQ(h.term.history_size(), 0u);
      EXPECT_EQ(h.row(0), "h0");
      EXPECT_EQ(h.row(7), "s4");
      EXPECT_EQ(h.cursor().line.value, 7);
      EXPECT_EQ(h.row(8), "");
    }
    expect_invariants(h.term);
  }
}

TEST(Resize, OverflowingHistoryKeepsTheNewestRows) {
  TermHarness h(20, 4, 10);
  for (int i = 0; i < 14; ++i) h.feed(std::string(20, static_cast<char>('a' + i)));
  h.term.resize(10, 4);
  EXPECT_EQ(h.term.history_size(), 10u);
  EXPECT_EQ(h.term.grid().row(h.term.topmost_line()).size(), 10u);
  expect_invariants(h.term);
}

TEST(Resize, AlternateScreenIsCutNotReflowed) {
  TermHarness h(20, 4, 10);
  h.feed("\x1b[?1049h" + std::string(20, 'a') + "bb");
  h.term.resize(10, 4);
  EXPECT_EQ(h.screen(), "aaaaaaaaaa\nbb\n\n\n");
  h.term.resize(20, 4);
  EXPECT_EQ(h.screen(), "aaaaaaaaaa\nbb\n\n\n");
}

TEST(Resize, WideningAddsTabStops) {
  TermHarness h(80, 4);
  h.term.resize(100, 4);
  std::vector<std::size_t> stops;
  for (std::size_t i = 72; i < h.term.tabs().size(); ++i)
    if (h.term.tabs()[i]) stops.push_back(i);
  EXPECT_EQ(stops, (std::vector<std::size_t>{72, 80, 88, 96}));
}

// Marks and captures hold absolute line numbers (dropped_lines + history +
// line); a resize must leave them pointing at the same text.
TEST(Resize, AbsoluteLineNumbersFollowTheirRows) {
  const struct {
    uint16_t columns;
    uint16_t lines;
  } steps[] = {{40, 24}, {40, 10}, {40, 30}, {120, 30}, {30, 8}, {80, 24}};
  TermHarness h(80, 24, 50);
  for (int i = 0; i < 100; ++i) h.feed("line " + std::to_string(i) + "\r\n");
  auto absolute_of = [&](const std::string& text) -> std::optional<uint64_t> {
    const Grid& g = h.term.grid();
    for (int32_t l = g.topmost_line().value; l <= g.bottommost_line().value; ++l)
      if (dump_row(g.row(Line(l))) == text) return g.absolute_line(Line(l));
    return std::nullopt;
  };
  std::vector<std::pair<std::string, uint64_t>> marks;
  for (int i : {60, 80, 99}) marks.emplace_back("line " + std::to_string(i), *absolute_of("line " + std::to_string(i)));
  for (const auto& s : steps) {
    h.term.resize(s.columns, s.lines);
    expect_invariants(h.term);
    for (const auto& [text, line] : marks) {
      // A row pushed out of a full history is counted in dropped_lines.
      if (line < h.term.grid().dropped_lines()) {
        EXPECT_EQ(absolute_of(text), std::nullopt) << text;
      } else {
        EXPECT_EQ(absolute_of(text), line) << text << " at " << s.columns << "x" << s.lines;
      }
    }
  }
}

TEST(Resize, AlignCursorRowMovesTheScreen) {
  TermHarness h(20, 10);
  h.feed("a\r\nb\r\nc");
  h.term.align_cursor_row(5);
  EXPECT_EQ(h.cursor().line.value, 5);
  EXPECT_EQ(h.row(5), "c");
  EXPECT_EQ(h.row(3), "a");
  h.term.align_cursor_row(1);
  EXPECT_EQ(h.row(1), "c");
  EXPECT_EQ(h.row(-1), "a");
  h.term.align_cursor_row(11);  // too far: nothing happens
  EXPECT_EQ(h.cursor().line.value, 1);
}

}  // namespace
}  // namespace tivask::terminal

namespace tivask::terminal {
namespace {

// A single column cannot hold a wide character; shrinking to it must end
// and keep the characters for a wider screen.
TEST(ResizeEdges, WideCharactersSurviveASingleColumn) {
  testing::TermHarness h(10, 4, 50);
  h.feed("a\u4e2db\u6587");
  h.term.resize(1, 4);
  EXPECT_EQ(h.term.columns(), 1u);
  h.term.resize(10, 4);
  // Every character is still there, in order (the row breaks may differ).
  std::string text = all_rows(h.term);
  std::erase(text, '\n');
  std::erase(text, '+');
  EXPECT_EQ(text, "a\u4e2db\u6587");
}

TEST(ResizeEdges, AlignCursorRowIgnoresRowsOffTheScreen) {
  testing::TermHarness h(20, 5);
  h.feed("x\r\ny");
  for (int32_t row : {-1, 5, 6}) {
    h.term.align_cursor_row(row);
    EXPECT_EQ(h.cursor().line.value, 1) << row;
  }
}

}  // namespace
}  // namespace tivask::terminal
