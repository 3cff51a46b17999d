#include "tivask_terminal/term/term.h"

#include <gtest/gtest.h>

#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

using testing::TermHarness;

TEST(Term, NewTerminalHasDefaultState) {
  TermHarness h(80, 24);
  const Term& t = h.term;
  EXPECT_EQ(t.mode(), kDefaultTermMode);
  EXPECT_EQ(bits(t.mode()), 0x28081u);
  std::vector<std::size_t> stops;
  for (std::size_t i = 0; i < t.tabs().size(); ++i)
    if (t.tabs()[i]) stops.push_back(i);
  EXPECT_EQ(stops, (std::vector<std::size_t>{0, 8, 16, 24, 32, 40, 48, 56, 64, 72}));
  EXPECT_TRUE(t.damage().full());
  ASSERT_EQ(t.damage().lines().size(), 24u);
  for (const LineDamage& d : t.damage().lines()) {
    EXPECT_FALSE(d.damaged());
    EXPECT_EQ(d.left, 80u);
  }
  EXPECT_EQ(t.scroll_region().start.value, 0);
  EXPECT_EQ(t.scroll_region().end.value, 24);
  EXPECT_EQ(t.history_size(), 0u);
  EXPECT_EQ(t.inactive_grid().max_scroll_limit(), 0u);
}

TEST(Term, PrintsTextAndWrapsLines) {
  TermHarness h(10, 3);
  h.feed("hello\r\nworld, wide!");
  EXPECT_EQ(h.screen(), "hello\nworld, wid\ne!\n");
  EXPECT_TRUE(h.cell(1, 9).has(CellFlags::WRAPPED));
  EXPECT_EQ(h.cursor(), Point(Line(2), Column(2)));
}

}  // namespace
}  // namespace tivask::terminal
