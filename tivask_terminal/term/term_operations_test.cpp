// Editing, scrolling, regions, saved cursor and the screen switch.
#include <gtest/gtest.h>

#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

using testing::TermHarness;

std::string numbered_lines(int first, int last) {
  std::string out;
  for (int i = first; i <= last; ++i) {
    if (i > first) out += "\r\n";
    out += "line" + std::to_string(i);
  }
  return out;
}

TEST(TermOperations, EraseInLineAndDisplay) {
  struct Case {
    std::string_view input;
    std::string row0;
    std::string row1;
  };
  const Case cases[] = {
      {"0123456789\r\nabcdefghij\x1b[1;5H\x1b[K", "0123", "abcdefghij"},
      {"0123456789\r\nabcdefghij\x1b[1;5H\x1b[1K", "     56789", "abcdefghij"},
      {"0123456789\r\nabcdefghij\x1b[1;5H\x1b[2K", "", "abcdefghij"},
      {"0123456789\r\nabcdefghij\x1b[2;3H\x1b[1J", "", "   defghij"},
      {"0123456789\r\nabcdefghij\x1b[1;3H\x1b[J", "01", ""},
      {"0123456789\r\nabcdefghij\x1b[1;5H\x1b[3X", "0123   789", "abcdefghij"},
      {"0123456789\r\nabcdefghij\x1b[1;9H\x1b[20X", "01234567", "abcdefghij"},
      {"0123456789\r\nabcdefghij\x1b[1;3H\x1b[2P", "01456789", "abcdefghij"},
      {"0123456789\r\nabcdefghij\x1b[1;9H\x1b[5P", "01234567", "abcdefghij"},
      {"0123456789\r\nabcdefghij\x1b[1;3H\x1b[2@", "01  234567", "abcdefghij"},
      {"0123456789\r\nabcdefghij\x1b[1;3H\x1b[20@", "01", "abcdefghij"},
      // EL 0 with a pending wrap erases nothing.
      {"0123456789\x1b[K", "0123456789", ""},
  };
  for (const Case& c : cases) {
    TermHarness h(10, 4);
    h.feed(c.input);
    EXPECT_EQ(h.row(0), c.row0) << c.input;
    EXPECT_EQ(h.row(1), c.row1) << c.input;
  }
}

TEST(TermOperations, EraseUsesTheTemplateBackground) {
  TermHarness h(10, 2);
  h.feed("abc\x1b[44m\x1b[1;2H\x1b[K");
  EXPECT_EQ(h.cell(0, 5).bg, Color::Named(4));
  EXPECT_EQ(h.cell(0, 5).fg, Color::Named(named_color::Foreground));
  EXPECT_EQ(h.cell(0, 0).bg, Color::Named(named_color::Background));
}

TEST(TermOperations, EraseCharsDamagesExactlyTheErasedColumns) {
  TermHarness h(80, 3);
  h.term.damage().reset(80);
  h.feed("\x1b[1;71H");
  h.term.damage().reset(80);
  h.feed("\x1b[20X");
  const LineDamage& d = h.term.damage().lines()[0];
  EXPECT_EQ(d.left, 70u);
  EXPECT_EQ(d.right, 79u);
  h.feed("\x1b[1;4H");
  h.term.damage().reset(80);
  h.feed("\x1b[1;4H\x1b[3X\x1b[1;9H\r");
  EXPECT_EQ(h.term.damage().lines()[0].left, 0u);
  EXPECT_EQ(h.term.damage().lines()[0].right, 8u);
}

TEST(TermOperations, ClearAllMovesExactlyTheUsedLinesIntoHistory) {
  TermHarness h(20, 24);
  h.feed(numbered_lines(0, 4));
  h.feed("\x1b[2J");
  EXPECT_EQ(h.term.history_size(), 5u);
  EXPECT_EQ(dump_history(h.term), "line0\nline1\nline2\nline3\nline4\n");
  EXPECT_EQ(h.screen(), std::string(24, '\n'));
  // A blank screen with history pushes nothing more.
  h.feed("\x1b[2J");
  EXPECT_EQ(h.term.history_size(), 5u);

  TermHarness fresh(20, 24);
  fresh.feed("\x1b[2J");
  EXPECT_EQ(fresh.term.history_size(), 1u);
}

TEST(TermOperations, ClearAllOnTheAlternateScreenKeepsNoHistory) {
  TermHarness h(20, 5);
  h.feed("\x1b[?1049habc\x1b[2J");
  EXPECT_EQ(h.row(0), "");
  EXPECT_EQ(h.term.history_size(), 0u);
}

TEST(TermOperations, ClearSavedDropsHistory) {
  TermHarness h(20, 3);
  h.feed(numbered_lines(0, 9));
  ASSERT_EQ(h.term.history_size(), 7u);
  h.term.scroll_viewport(Scroll{Scroll::Kind::Delta, 3});
  h.feed("\x1b[3J");
  EXPECT_EQ(h.term.history_size(), 0u);
  EXPECT_EQ(h.term.grid().display_offset(), 0u);
  EXPECT_EQ(h.term.grid().dropped_lines(), 7u);
  EXPECT_EQ(h.row(0), "line7");
}

TEST(TermOperations, ScrollRegionValidation) {
  TermHarness h(20, 10);
  h.feed("\x1b[5;5H\x1b[6;6r");
  EXPECT_EQ(h.term.scroll_region().start.value, 0);
  EXPECT_EQ(h.term.scroll_region().end.value, 10);
  EXPECT_EQ(h.cursor(), Point(Line(4), Column(4)));
  h.feed("\x1b[7;3r");
  EXPECT_EQ(h.term.scroll_region().end.value, 10);
  h.feed("\x1b[3;7r");
  EXPECT_EQ(h.term.scroll_region().start.value, 2);
  EXPECT_EQ(h.term.scroll_region().end.value, 7);
  EXPECT_EQ(h.cursor(), Point(Line(0), Column(0)));
}

TEST(TermOperations, OriginModeConfinesMotionToTheRegion) {
  TermHarness h(80, 24);
  h.feed("\x1b[6;20r\x1b[?6h");
  EXPECT_EQ(h.cursor(), Point(Line(5), Column(0)));
  h.feed("\x1b[1;1H");
  EXPECT_EQ(h.cursor().line.value, 5);
  h.feed("\x1b[6;1H\x1b[A");
  EXPECT_EQ(h.cursor().line.value, 9);
  h.feed("\x1b[4G");
  EXPECT_EQ(h.cursor(), Point(Line(9), Column(3)));
  h.feed("\x1b[50B");
  EXPECT_EQ(h.cursor().line.value, 19);
  h.feed("\x1b[99;1H");
  EXPECT_EQ(h.cursor().line.value, 19);
}

TEST(TermOperations, LinefeedScrollsOnlyTheRegion) {
  TermHarness h(10, 6);
  h.feed("a\r\nb\r\nc\r\nd\r\ne\r\nf");
  h.feed("\x1b[2;4r\x1b[4;1H\n");
  EXPECT_EQ(h.screen(), "a\nc\nd\n\ne\nf\n");
  EXPECT_EQ(h.term.history_size(), 0u);
  // Below the region on the last line, a line feed does nothing.
  h.feed("\x1b[6;1H\n");
  EXPECT_EQ(h.cursor().line.value, 5);
  EXPECT_EQ(h.screen(), "a\nc\nd\n\ne\nf\n");
}

TEST(TermOperations, WrapBelowTheRegionRewritesTheSameLine) {
  TermHarness h(5, 4);
  h.feed("\x1b[1;2r\x1b[4;1Habcdefg");
  EXPECT_EQ(h.row(3), "fgcde");
  EXPECT_FALSE(h.cell(3, 4).has(CellFlags::WRAPPED));
}

TEST(TermOperations, InsertAndDeleteLinesInsideTheRegion) {
  TermHarness h(10, 5);
  h.feed("a\r\nb\r\nc\r\nd\r\ne\x1b[2;1H\x1b[2L");
  EXPECT_EQ(h.screen(), "a\n\n\nb\nc\n");
  h.feed("\x1b[M");
  EXPECT_EQ(h.screen(), "a\n\nb\nc\n\n");
  h.feed("\x1b[1;3r\x1b[5;1H\x1b[L");
  EXPECT_EQ(h.screen(), "a\n\nb\nc\n\n");
}

TEST(TermOperations, ScrollUpAndDownCommands) {
  TermHarness h(10, 4);
  h.feed("a\r\nb\r\nc\r\nd\x1b[2S");
  EXPECT_EQ(h.screen(), "c\nd\n\n\n");
  EXPECT_EQ(h.term.history_size(), 2u);
  h.feed("\x1b[T");
  EXPECT_EQ(h.screen(), "\nc\nd\n\n");
}

TEST(TermOperations, SaveAndRestoreCursor) {
  TermHarness h;
  h.feed("\x1b[3;4H\x1b[31m\x1b(0\x1b" "7\x1b[10;10H\x1b[0m\x1b(B\x1b" "8x");
  EXPECT_EQ(h.cell(2, 3).c, U'\u2502');  // 'x' in the restored line-drawing set
  EXPECT_EQ(h.cell(2, 3).fg, Color::Named(1));
  EXPECT_EQ(h.term.grid().cursor.charsets[0], Charset::DecSpecialGraphics);
  h.feed("\x1b[s\x1b[H\x1b[u");
  EXPECT_EQ(h.cursor(), Point(Line(2), Column(4)));
}

TEST(TermOperations, AlternateScreenRoundTrip) {
  TermHarness h(20, 5);
  h.feed("primary\r\ntext\x1b[2;3H");
  h.feed("\x1b[?1049h");
  EXPECT_TRUE(any(h.term.mode(), TermMode::ALT_SCREEN));
  EXPECT_EQ(h.screen(), "\n\n\n\n\n");
  EXPECT_EQ(h.cursor(), Point(Line(1), Column(2)));
  h.feed("\x1b[Halt stuff\x1b[5;5H");
  h.feed("\x1b[?1049l");
  EXPECT_FALSE(any(h.term.mode(), TermMode::ALT_SCREEN));
  EXPECT_EQ(h.row(0), "primary");
  EXPECT_EQ(h.row(1), "text");
  EXPECT_EQ(h.cursor(), Point(Line(1), Column(2)));
  EXPECT_TRUE(h.term.damage().full());
}

TEST(TermOperations, ScreenAlignmentPattern) {
  TermHarness h(4, 2);
  h.feed("\x1b[31m\x1b[2;2H\x1b#8");
  EXPECT_EQ(h.screen(), "EEEE\nEEEE\n");
  EXPECT_EQ(h.cell(0, 0).fg, Color::Named(named_color::Foreground));
  EXPECT_EQ(h.cursor(), Point(Line(1), Column(1)));
}

TEST(TermOperations, ScrollingKeepsAScrolledBackViewOnItsText) {
  TermHarness h(10, 3);
  h.feed(numbered_lines(0, 19));
  h.term.scroll_viewport(Scroll{Scroll::Kind::Delta, 10});
  ASSERT_EQ(h.term.grid().display_offset(), 10u);
  h.feed("\r\n\r\n\r\n\r\n");
  EXPECT_EQ(h.term.grid().display_offset(), 14u);
}

TEST(TermOperations, SelectionFollowsScrolledText) {
  TermHarness h(10, 5);
  h.feed("a\r\nb\r\nc\r\nd\r\ne");
  h.term.selection() = Selection{SelectionKind::Simple, {Point(Line(2), Column(0))}, {Point(Line(3), Column(0))}};
  h.feed("\r\n");
  ASSERT_TRUE(h.term.selection());
  EXPECT_EQ(h.term.selection()->start.point.line.value, 1);
  EXPECT_EQ(h.term.selection()->end.point.line.value, 2);
  h.feed("\x1b[2;1H\x1b[K");
  EXPECT_FALSE(h.term.selection());
}

}  // namespace
}  // namespace tivask::terminal
