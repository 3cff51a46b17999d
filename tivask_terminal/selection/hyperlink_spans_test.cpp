#include "tivask_terminal/selection/hyperlink_spans.h"

#include <gtest/gtest.h>

#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

Point pt(int32_t line, uint32_t column) { return Point(Line(line), Column(column)); }

struct LinkedScreen {
  LinkedScreen() { h.feed("aaaaaaaaaa\r\nbbbbbbbbbb\r\ncccccccccc\r\n"); }
  void link(Point from, Point to, std::shared_ptr<const Hyperlink> link) {
    GridIterator iter(h.term.grid(), from);
    h.term.grid().cell(from).set_hyperlink(link);
    while (iter.point() < to && iter.next()) h.term.grid().cell(iter.point()).set_hyperlink(link);
  }
  testing::TermHarness h{10, 4};
};

TEST(HyperlinkSpans, SpanFollowsEqualLinksAcrossLineEnds) {
  LinkedScreen s;
  auto a = std::make_shared<const Hyperlink>(Hyperlink{"1", "https://a/", true});
  // An equal record that is not the same object counts as the same link.
  auto a_copy = std::make_shared<const Hyperlink>(*a);
  s.link(pt(0, 7), pt(0, 9), a);
  s.link(pt(1, 0), pt(1, 2), a_copy);
  const std::optional<HyperlinkSpan> span = hyperlink_span_at(s.h.term, pt(1, 1));
  ASSERT_TRUE(span.has_value());
  EXPECT_EQ(span->cells, (Match{pt(0, 7), pt(1, 2)}));
  EXPECT_EQ(hyperlink_span_at(s.h.term, pt(1, 3)), std::nullopt);
  EXPECT_EQ(hyperlink_span_at(s.h.term, pt(4, 0)), std::nullopt);
}

TEST(HyperlinkSpans, VisibleSpansNeverNest) {
  LinkedScreen s;
  auto a = std::make_shared<const Hyperlink>(Hyperlink{"1", "https://a/", true});
  auto b = std::make_shared<const Hyperlink>(Hyperlink{"2", "https://b/", true});
  s.link(pt(0, 0), pt(0, 3), a);
  s.link(pt(0, 4), pt(0, 5), b);
  s.link(pt(2, 8), pt(3, 1), a);
  std::vector<HyperlinkSpan> spans;
  visible_hyperlink_spans(s.h.term.grid(), pt(-1, 9), pt(3, 9), spans);
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].cells, (Match{pt(0, 0), pt(0, 3)}));
  EXPECT_EQ(spans[1].cells, (Match{pt(0, 4), pt(0, 5)}));
  EXPECT_EQ(spans[1].link->uri, "https://b/");
  EXPECT_EQ(spans[2].cells, (Match{pt(2, 8), pt(3, 1)}));
}

TEST(HyperlinkSpans, AdjacentRunMendsALinkBrokenAcrossLines) {
  struct Case {
    const char* name;
    Hyperlink continuation;
    std::optional<Match> run;
  };
  const Hyperlink start{"id", "https://a/", true};
  for (const Case& c : {
           Case{"same explicit id", {"id", "https://a/", true}, Match{pt(2, 0), pt(2, 3)}},
           Case{"other explicit id", {"other", "https://a/", true}, std::nullopt},
           Case{"other URI", {"id", "https://b/", true}, std::nullopt},
           Case{"one generated id", {"id", "https://a/", false}, std::nullopt},
       }) {
    testing::TermHarness h(10, 4);
    h.feed("xxxxxxxx  \r\n\r\n");
    auto first = std::make_shared<const Hyperlink>(start);
    auto second = std::make_shared<const Hyperlink>(c.continuation);
    h.term.grid().cell(pt(1, 8)).set_hyperlink(first);
    h.term.grid().cell(pt(1, 9)).set_hyperlink(first);
    for (uint32_t col = 0; col < 4; ++col) h.term.grid().cell(pt(2, col)).set_hyperlink(second);
    EXPECT_EQ(adjacent_hyperlink_run(h.term, pt(1, 9), start, Direction::Right), c.run) << c.name;
  }
}

}  // namespace
}  // namespace tivask::terminal
