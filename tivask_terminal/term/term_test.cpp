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

namespace tivask::terminal {
namespace {

using testing::TermHarness;

TEST(Term, ResizeToTheSameSizeChangesNothing) {
  TermHarness h(20, 5);
  h.feed("abc");
  const uint64_t generation = h.term.mode_generation();
  h.term.resize(20, 5);
  EXPECT_EQ(h.term.mode_generation(), generation);
  EXPECT_EQ(h.row(0), "abc");
}

TEST(Term, ResizeKeepsTheCursorRowAndExtendsTabStops) {
  TermHarness h(80, 10);
  h.feed("top\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nprompt$ ");
  h.term.resize(100, 5);
  EXPECT_EQ(h.term.columns(), 100u);
  EXPECT_EQ(h.term.screen_lines(), 5u);
  EXPECT_EQ(h.row(4), "prompt$");
  EXPECT_EQ(h.cursor(), Point(Line(4), Column(8)));
  EXPECT_EQ(h.term.history_size(), 4u);  // the blank row below the cursor is dropped
  EXPECT_TRUE(h.term.tabs()[80]);
  EXPECT_TRUE(h.term.tabs()[96]);
  EXPECT_EQ(h.term.scroll_region().end.value, 5);
  EXPECT_EQ(h.term.damage().lines().size(), 5u);
  h.term.resize(40, 12);
  EXPECT_EQ(h.term.tabs().size(), 40u);
  EXPECT_EQ(h.row(h.cursor().line.value), "prompt$");
}

TEST(Term, ScrollViewport) {
  TermHarness h(10, 3);
  for (int i = 0; i < 10; ++i) h.feed("x\r\n");
  ASSERT_EQ(h.term.history_size(), 8u);
  struct Case {
    Scroll scroll;
    std::size_t offset;
  };
  const Case cases[] = {
      {{Scroll::Kind::Delta, 2}, 2},  {{Scroll::Kind::PageUp, 0}, 5}, {{Scroll::Kind::Delta, 99}, 8},
      {{Scroll::Kind::PageDown, 0}, 5}, {{Scroll::Kind::Bottom, 0}, 0}, {{Scroll::Kind::Top, 0}, 8},
      {{Scroll::Kind::Delta, -100}, 0},
  };
  for (const Case& c : cases) {
    h.term.scroll_viewport(c.scroll);
    EXPECT_EQ(h.term.grid().display_offset(), c.offset);
  }
  h.term.damage().reset(10);
  h.term.scroll_viewport(Scroll{Scroll::Kind::Bottom, 0});
  EXPECT_FALSE(h.term.damage().full());
  h.term.scroll_viewport(Scroll{Scroll::Kind::Delta, 1});
  EXPECT_TRUE(h.term.damage().full());
}

}  // namespace
}  // namespace tivask::terminal
