#include "tivask_terminal/selection/selection_range.h"

#include <gtest/gtest.h>

#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

using testing::TermHarness;

Point pt(int32_t line, uint32_t column) { return Point(Line(line), Column(column)); }
Selection sel(SelectionKind kind, Point a, Side sa, Point b, Side sb) { return Selection{kind, {a, sa}, {b, sb}}; }

TEST(SelectionRange, ResolvesEachKind) {
  const Side L = Side::Left;
  const Side R = Side::Right;
  struct Case {
    const char* name;
    Selection selection;
    std::optional<SelectionRange> range;
  };
  const auto range = [](Point a, Point b, bool block = false) {
    return std::optional<SelectionRange>(SelectionRange{a, b, block});
  };
  const std::vector<Case> cases = {
      {"right half to left half of the next cell", sel(SelectionKind::Simple, pt(0, 2), R, pt(0, 3), L), std::nullopt},
      {"same point and side", sel(SelectionKind::Simple, pt(0, 2), L, pt(0, 2), L), std::nullopt},
      {"left to right half of one cell", sel(SelectionKind::Simple, pt(0, 2), L, pt(0, 2), R), range(pt(0, 2), pt(0, 2))},
      {"anchors made backwards", sel(SelectionKind::Simple, pt(1, 3), R, pt(0, 1), L), range(pt(0, 1), pt(1, 3))},
      {"left half of column 0 ends on the line above", sel(SelectionKind::Simple, pt(0, 4), L, pt(1, 0), L),
       range(pt(0, 4), pt(0, 9))},
      {"block columns given backwards", sel(SelectionKind::Block, pt(0, 6), R, pt(2, 2), L), range(pt(0, 2), pt(2, 6), true)},
      {"block columns exchanged", sel(SelectionKind::Block, pt(0, 2), L, pt(2, 6), R), range(pt(0, 2), pt(2, 6), true)},
      {"block ending on a left half", sel(SelectionKind::Block, pt(0, 2), L, pt(2, 6), L), range(pt(0, 2), pt(2, 5), true)},
      {"empty block", sel(SelectionKind::Block, pt(0, 3), R, pt(2, 4), L), std::nullopt},
      {"semantic word", sel(SelectionKind::Semantic, pt(0, 1), L, pt(0, 1), L), range(pt(0, 0), pt(0, 3))},
      {"semantic bracket across lines", sel(SelectionKind::Semantic, pt(1, 0), L, pt(1, 0), L), range(pt(1, 0), pt(2, 1))},
      {"lines across a soft wrap", sel(SelectionKind::Lines, pt(3, 2), L, pt(3, 2), L), range(pt(3, 0), pt(4, 9))},
      {"start above the history", sel(SelectionKind::Simple, pt(-50, 3), L, pt(0, 1), R), range(pt(0, 0), pt(0, 1))},
      {"end above the history", sel(SelectionKind::Simple, pt(-50, 3), L, pt(-40, 1), R), std::nullopt},
  };
  TermHarness h(10, 6, 0);
  h.feed("word more\r\n(abc\r\nd) x\r\n0123456789abc");
  for (const Case& c : cases) EXPECT_EQ(selection_to_range(c.selection, h.term), c.range) << c.name;
}

TEST(SelectionRange, BlockCursorHidesTheSelectionAtItsEnds) {
  TermHarness h(10, 3);
  h.feed("a\xe4\xb8\xad");  // a, then a wide character in columns 1 and 2
  const SelectionRange range{pt(0, 2), pt(0, 5), false};
  const SelectionRange block{pt(0, 2), pt(1, 5), true};
  struct Case {
    const SelectionRange* range;
    Point cell;
    Point cursor;
    CursorShape shape;
    bool selected;
  };
  for (const Case& c : {
           Case{&range, pt(0, 2), pt(0, 2), CursorShape::Block, false},
           Case{&range, pt(0, 5), pt(0, 5), CursorShape::Block, false},
           Case{&range, pt(0, 5), pt(0, 5), CursorShape::Beam, true},
           Case{&range, pt(0, 4), pt(0, 4), CursorShape::Block, true},
           Case{&block, pt(0, 5), pt(0, 5), CursorShape::Block, false},
           Case{&block, pt(1, 2), pt(1, 2), CursorShape::Underline, true},
           // Only the spacer column of the wide character lies in the range.
           Case{&range, pt(0, 1), pt(2, 0), CursorShape::Block, true},
           Case{&range, pt(0, 0), pt(2, 0), CursorShape::Block, false},
       }) {
    EXPECT_EQ(c.range->contains_cell(h.term.grid().cell(c.cell), c.cell, c.cursor, c.shape), c.selected)
        << c.cell.line.value << "," << c.cell.column.value;
  }
}

TEST(Selection, EmptyRule) {
  const Side L = Side::Left;
  const Side R = Side::Right;
  struct Case {
    Selection selection;
    bool empty;
  };
  for (const Case& c : {
           Case{sel(SelectionKind::Simple, pt(0, 1), R, pt(0, 2), L), true},
           Case{sel(SelectionKind::Simple, pt(0, 2), L, pt(0, 1), R), true},
           Case{sel(SelectionKind::Simple, pt(0, 1), R, pt(1, 2), L), false},
           Case{sel(SelectionKind::Block, pt(0, 1), R, pt(5, 2), L), true},
           Case{sel(SelectionKind::Block, pt(0, 2), L, pt(5, 1), R), true},
           Case{sel(SelectionKind::Block, pt(0, 2), L, pt(5, 2), L), true},
           Case{sel(SelectionKind::Block, pt(0, 2), L, pt(5, 2), R), false},
           Case{sel(SelectionKind::Semantic, pt(0, 2), L, pt(0, 2), L), false},
           Case{sel(SelectionKind::Lines, pt(0, 2), L, pt(0, 2), L), false},
       }) {
    EXPECT_EQ(c.selection.is_empty(), c.empty);
  }
}

}  // namespace
}  // namespace tivask::terminal
