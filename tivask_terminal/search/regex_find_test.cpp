#include "tivask_terminal/search/regex_find.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

using testing::TermHarness;

Point pt(int32_t line, uint32_t column) { return Point(Line(line), Column(column)); }
Match m(int32_t l1, uint32_t c1, int32_t l2, uint32_t c2) { return Match{pt(l1, c1), pt(l2, c2)}; }

RegexSearch compile(const char* pattern) {
  auto search = RegexSearch::create(pattern);
  EXPECT_TRUE(search.has_value()) << pattern;
  return std::move(*search);
}

std::vector<Match> all_matches(const Term& term, RegexSearch& search) {
  const Grid& g = term.grid();
  RegexIter iter(term, search, pt(g.topmost_line().value, 0), Point(g.bottommost_line(), g.last_column()),
                 Direction::Right);
  std::vector<Match> out;
  while (auto found = iter.next()) out.push_back(*found);
  return out;
}

TEST(RegexFind, MatchesFollowSoftWrapsButStopAtHardLineEnds) {
  struct Case {
    const char* output;
    const char* pattern;
    std::vector<Match> expected;
  };
  const std::vector<Case> cases = {
      // Lower case finds capitals; one capital makes the pattern exact.
      {"Ab AB ab", "ab", {m(0, 0, 0, 1), m(0, 3, 0, 4), m(0, 6, 0, 7)}},
      {"Ab AB ab", "Ab", {m(0, 0, 0, 1)}},
      // Soft wrap at column 10 joins the rows; a hard line end splits them.
      {"xxxxxhelloworld", "helloworld", {m(0, 5, 1, 4)}},
      {"xxxxxhello\r\nworld", "helloworld", {}},
      {"xxxxxhello\r\nworld", "o$", {m(0, 9, 0, 9)}},
      {"xxxxxhello\r\nworld", "^w", {m(1, 0, 1, 0)}},
      // Patterns that match empty text report only their non-empty runs.
      {"baab a", "a*", {m(0, 1, 0, 2), m(0, 5, 0, 5)}},
      // A wide character is one character covering two cells.
      {"ab\u4e2d\u6587cd", "\u4e2d\u6587", {m(0, 2, 0, 5)}},
      {"ab\u4e2d\u6587cd", "b.c", {}},
      {"ab\u4e2d\u6587cd", "b..c", {m(0, 1, 0, 6)}},
      // A wide character that did not fit in the last column matches where it was written.
      {"abcdefghi\u4e2d", "i\u4e2d", {m(0, 8, 1, 1)}},
      {"abcdefghi\u4e2d", "\u4e2d", {m(0, 9, 1, 1)}},
  };
  for (const Case& c : cases) {
    TermHarness h(10, 4);
    h.feed(c.output);
    RegexSearch search = compile(c.pattern);
    EXPECT_EQ(all_matches(h.term, search), c.expected) << c.output << " / " << c.pattern;
  }
}

TEST(RegexFind, SearchesRightAndLeftFromAnOrigin) {
  TermHarness h(10, 4);
  h.feed("foo bar\r\nfoo\r\nbar foo");
  RegexSearch search = compile("foo");
  EXPECT_EQ(regex_search_right(h.term, search, pt(0, 1), pt(3, 9)), m(1, 0, 1, 2));
  EXPECT_EQ(regex_search_right(h.term, search, pt(0, 0), pt(3, 9)), m(0, 0, 0, 2));
  // The end point bounds the match.
  EXPECT_EQ(regex_search_right(h.term, search, pt(1, 1), pt(2, 5)), std::nullopt);
  // Past the bottom the search goes on from the top.
  EXPECT_EQ(regex_search_right(h.term, search, pt(2, 4), pt(0, 5)), m(2, 4, 2, 6));
  EXPECT_EQ(regex_search_right(h.term, search, pt(2, 5), pt(0, 5)), m(0, 0, 0, 2));
  EXPECT_EQ(regex_search_left(h.term, search, pt(2, 3), pt(0, 0)), m(1, 0, 1, 2));
  EXPECT_EQ(regex_search_left(h.term, search, pt(1, 1), pt(0, 0)), m(0, 0, 0, 2));
  EXPECT_EQ(regex_search_left(h.term, search, pt(0, 1), pt(0, 0)), std::nullopt);
}

TEST(RegexFind, IteratorEndsWithTheMatchThatReachesTheEndPoint) {
  TermHarness h(10, 2);
  h.feed("ab ab ab");
  RegexSearch search = compile("ab");
  RegexIter iter(h.term, search, pt(0, 0), pt(0, 4), Direction::Right);
  EXPECT_EQ(iter.next(), m(0, 0, 0, 1));
  EXPECT_EQ(iter.next(), m(0, 3, 0, 4));
  EXPECT_EQ(iter.next(), std::nullopt);
  EXPECT_EQ(iter.next(), std::nullopt);

  RegexIter back(h.term, search, pt(0, 9), pt(0, 0), Direction::Left);
  EXPECT_EQ(back.next(), m(0, 6, 0, 7));
  EXPECT_EQ(back.next(), m(0, 3, 0, 4));
  EXPECT_EQ(back.next(), m(0, 0, 0, 1));
  EXPECT_EQ(back.next(), std::nullopt);
}

TEST(RegexFind, VisibleMatchesReachAHundredLinesBeyondTheView) {
  TermHarness h(10, 5, 1000);
  // One logical line of 320 rows; the view shows its first five.
  std::string text(3200, 'x');
  text.replace(3 * 10 + 2, 4, "mark");
  text.replace(90 * 10 + 2, 4, "mark");
  text.replace(200 * 10 + 2, 4, "mark");
  h.feed(text);
  h.term.scroll_viewport(Scroll{Scroll::Kind::Top});
  const int32_t top = h.term.topmost_line().value;
  RegexSearch search = compile("mark");
  EXPECT_EQ(visible_regex_matches(h.term, search), (std::vector<Match>{m(top + 3, 2, top + 3, 5)}));

  // A match that starts above the view and ends in it counts.
  TermHarness wrapped(10, 3);
  wrapped.feed("x\r\nxxxxxxxxmark\r\nmark\r\nx");
  RegexSearch again = compile("mark");
  wrapped.term.scroll_viewport(Scroll{Scroll::Kind::Delta, 0});
  EXPECT_EQ(visible_regex_matches(wrapped.term, again), (std::vector<Match>{m(-1, 8, 0, 1), m(1, 0, 1, 3)}));
}

TEST(RegexFind, LongLogicalLinesAreSearchedInBoundedWindows) {
  TermHarness h(10, 5, 5000);
  std::string text(10 * 3000, 'y');
  text.replace(10 * 2500 + 3, 6, "needle");
  h.feed(text);
  RegexSearch search = compile("needle");
  const std::vector<Match> found = all_matches(h.term, search);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].start.column.value, 3u);
  EXPECT_EQ(found[0].end.line, found[0].start.line);
}

}  // namespace
}  // namespace tivask::terminal
