#include "tivask_terminal/snapshot/renderable_content.h"

#include <gtest/gtest.h>

#include <string>

#include "tivask_terminal/snapshot/background_run.h"
#include "tivask_terminal/snapshot/viewport_top_line.h"
#include "tivask_terminal/term/processor.h"
#include "tivask_terminal/term/term.h"
#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

struct Screen {
  explicit Screen(bool bottom_anchored, std::size_t columns = 20, std::size_t lines = 40)
      : term(config(bottom_anchored), columns, lines, EventMailbox::channel().first) {}
  static TermConfig config(bool bottom_anchored) {
    TermConfig c;
    c.bottom_anchored_short_views = bottom_anchored;
    return c;
  }
  // Writes rows 0 to `last_row`, then puts the cursor on `cursor_row`.
  void fill(int last_row, int cursor_row) {
    std::string out;
    for (int i = 0; i <= last_row; ++i) out += "row" + std::to_string(i) + (i < last_row ? "\r\n" : "");
    out += "\x1b[" + std::to_string(cursor_row + 1) + ";1H";
    term.advance(processor, out);
  }
  Term term;
  Processor processor;
};

TEST(ViewportTopLine, ShortViewsFollowTheCursor) {
  struct Case {
    const char* name;
    bool bottom_anchored;
    int last_row;
    int cursor_row;
    int32_t top;
  };
  for (const Case& c : {
           Case{"prompt only", false, 0, 0, 0},
           Case{"cursor on row 25", false, 25, 25, 16},
           Case{"anchored: text to row 30", true, 30, 25, 21},
           Case{"anchored: text to row 39", true, 39, 25, 25},
           Case{"not anchored: text below the cursor ignored", false, 30, 25, 16},
       }) {
    Screen s(c.bottom_anchored);
    s.fill(c.last_row, c.cursor_row);
    EXPECT_EQ(viewport_top_line(s.term, 10).value, c.top) << c.name;
  }
}

TEST(ViewportTopLine, FullViewsAndPinnedLines) {
  Screen s(false, 20, 10);
  s.fill(30, 9);
  EXPECT_EQ(viewport_top_line(s.term, 10).value, 0);
  s.term.scroll_viewport(Scroll{Scroll::Kind::Delta, 5});
  EXPECT_EQ(viewport_top_line(s.term, 4).value, -5);
  s.term.set_pinned_top_line(Line(-12));
  EXPECT_EQ(viewport_top_line(s.term, 4).value, -12);
  s.term.set_pinned_top_line(Line(-500));
  EXPECT_EQ(viewport_top_line(s.term, 4), s.term.topmost_line());
  s.term.advance(s.processor, "\x1b[?1000h");
  EXPECT_EQ(viewport_top_line(s.term, 4).value, -5);
}

TEST(RenderableContent, CursorShapeAndPosition) {
  testing::TermHarness h(10, 4);
  h.feed("a\xe4\xb8\xad\x1b[1;3H");  // cursor on the wide character's spacer
  RenderableContent content = renderable_content(h.term, 4, 10);
  EXPECT_EQ(content.cursor.point, Point(Line(0), Column(1)));
  EXPECT_EQ(content.cursor.shape, CursorShape::Block);

  h.feed("\x1b[?25l");
  EXPECT_EQ(renderable_content(h.term, 4, 10).cursor.shape, CursorShape::Hidden);
  h.term.set_vi_mode(true);
  h.term.set_vi_mode_cursor(Point(Line(2), Column(40)));
  content = renderable_content(h.term, 4, 10);
  EXPECT_EQ(content.cursor.shape, CursorShape::Block);
  EXPECT_EQ(content.cursor.point, Point(Line(2), Column(9)));
}

TEST(RenderableContent, CellsCoverTheViewUpToTheColumnLimit) {
  testing::TermHarness h(10, 4);
  h.feed("abcdefghij\r\nklm");
  h.term.selection() = Selection{SelectionKind::Simple, {Point(Line(0), Column(1)), Side::Left},
                                 {Point(Line(0), Column(2)), Side::Right}};
  const RenderableContent content = renderable_content(h.term, 2, 3);
  EXPECT_EQ(content.column_limit.value, 2u);
  EXPECT_EQ(content.end_line.value, 1);
  ASSERT_TRUE(content.selection.has_value());
  EXPECT_EQ(content.selection->end, Point(Line(0), Column(2)));
  std::string seen;
  RenderableCells cells = content.cells();
  while (const Cell* cell = cells.next()) seen += static_cast<char>(cell->c);
  EXPECT_EQ(seen, "abcklm");

  // A view with no rows or columns still yields a cell inside the grid.
  h.feed("\x1b[4;1H");
  const RenderableContent empty = renderable_content(h.term, 0, 0);
  RenderableCells one = empty.cells();
  ASSERT_NE(one.next(), nullptr);
  EXPECT_EQ(one.point(), Point(Line(3), Column(0)));
  EXPECT_EQ(one.next(), nullptr);
}

TEST(BackgroundRun, MergesEqualNeighbours) {
  std::vector<BackgroundRun> runs;
  const Color red = Color::FromRgb(255, 0, 0);
  push_background_run(runs, 0, 0, red, false);
  push_background_run(runs, 0, 1, red, false);
  push_background_run(runs, 0, 2, red, true);
  push_background_run(runs, 0, 4, red, true);
  push_background_run(runs, 1, 5, Color::Indexed(1), false);
  push_background_run(runs, 1, 6, Color::Indexed(2), false);
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].end_column, 2);
  EXPECT_EQ(runs[1].start_column, 2);
  EXPECT_EQ(runs[2].start_column, 4);
}

}  // namespace
}  // namespace tivask::terminal
