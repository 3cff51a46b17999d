#include "tivask_terminal/hints/grid_table_hint.h"

#include <gtest/gtest.h>

#include "tivask_terminal/hints/hint_search.h"
#include "tivask_terminal/hints/hint_test_support.h"
#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

Match row_piece(int32_t line, uint32_t first, uint32_t last) {
  return Match{Point(Line(line), Column(first)), Point(Line(line), Column(last))};
}

constexpr const char* kTable =
    "\xe2\x94\x82 https://exa \xe2\x94\x82 x \xe2\x94\x82\r\n"
    "\xe2\x94\x82 mple.com/a  \xe2\x94\x82 y \xe2\x94\x82\r\n"
    "\xe2\x94\x82 plain       \xe2\x94\x82 z \xe2\x94\x82";

TEST(GridTableHint, JoinsALinkWrappedInsideATableCell) {
  testing::TermHarness h(24, 4);
  h.feed(kTable);
  const TableLink expected{{row_piece(0, 2, 12), row_piece(1, 2, 11)}, "https://example.com/a"};
  EXPECT_EQ(grid_table_hint(h.term, Point(Line(0), Column(4))), expected);
  EXPECT_EQ(grid_table_hint(h.term, Point(Line(1), Column(5))), expected);
  // Padding, other cells and rows outside the link answer nothing.
  EXPECT_EQ(grid_table_hint(h.term, Point(Line(1), Column(13))), std::nullopt);
  EXPECT_EQ(grid_table_hint(h.term, Point(Line(0), Column(16))), std::nullopt);
  EXPECT_EQ(grid_table_hint(h.term, Point(Line(2), Column(3))), std::nullopt);
}

TEST(GridTableHint, VisibleMatchesExpandToTheTableRows) {
  testing::TermHarness h(24, 4);
  h.feed(kTable);
  const HintList hints{testing::pattern_hint("https?://[^\\s\xe2\x94\x82]+", false)};
  EXPECT_EQ(visible_hint_matches(h.term, hints), (std::vector<Match>{row_piece(0, 2, 12), row_piece(1, 2, 11)}));
  const std::optional<HintMatch> hovered = hint_at(h.term, hints, Point(Line(1), Column(3)), 0, false);
  ASSERT_TRUE(hovered.has_value());
  ASSERT_TRUE(hovered->table.has_value());
  EXPECT_EQ(hint_current_text(h.term, *hovered), "https://example.com/a");
}

}  // namespace
}  // namespace tivask::terminal
