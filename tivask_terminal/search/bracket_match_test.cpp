#include "tivask_terminal/search/bracket_match.h"

#include <gtest/gtest.h>

#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

TEST(BracketMatch, FindsThePartnerAtTheRightDepth) {
  struct Case {
    const char* text;
    uint32_t column;
    std::optional<Point> partner;
  };
  const auto at = [](int32_t l, uint32_t c) { return std::optional<Point>(Point(Line(l), Column(c))); };
  for (const Case& c : {Case{"f(a(b)c)", 1, at(0, 7)}, Case{"f(a(b)c)", 7, at(0, 1)}, Case{"f(a(b)c)", 5, at(0, 3)},
                        Case{"x <a> y", 2, at(0, 4)}, Case{"[{}]", 0, at(0, 3)}, Case{"f(a(b)c)", 0, std::nullopt},
                        Case{"(ab", 0, std::nullopt}, Case{"ab)", 2, std::nullopt}}) {
    testing::TermHarness h(10, 3);
    h.feed(c.text);
    EXPECT_EQ(bracket_match(h.term.grid(), Point(Line(0), Column(c.column))), c.partner) << c.text << " @" << c.column;
  }
}

TEST(BracketMatch, CrossesLineEnds) {
  testing::TermHarness h(10, 3);
  h.feed("(a\r\nb)");
  EXPECT_EQ(bracket_match(h.term.grid(), Point(Line(0), Column(0))), Point(Line(1), Column(1)));
}

}  // namespace
}  // namespace tivask::terminal
