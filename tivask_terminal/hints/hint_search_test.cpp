#include "tivask_terminal/hints/hint_search.h"

#include <gtest/gtest.h>

#include "tivask_terminal/hints/hint_test_support.h"
#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

using testing::hyperlink_hint;
using testing::pattern_hint;
using testing::TermHarness;

Point pt(int32_t line, uint32_t column) { return Point(Line(line), Column(column)); }

void link_cells(Term& term, Line line, uint32_t first, uint32_t last, std::shared_ptr<const Hyperlink> link) {
  for (uint32_t col = first; col <= last; ++col) term.grid().cell(Point(line, Column(col))).set_hyperlink(link);
}

TEST(HintSearch, InvalidPatternDecoratesNothing) {
  TermHarness h(20, 3);
  h.feed("abc (def");
  const HintList hints{pattern_hint("(def")};
  EXPECT_FALSE(hint_match_at(*hints[0], h.term, pt(0, 5)).available);
  EXPECT_EQ(hint_at(h.term, hints, pt(0, 5), 0, false), std::nullopt);
  EXPECT_TRUE(hint_decorations(h.term, hints, 3, 20).empty());
  // The next hint still answers.
  const HintList two{pattern_hint("(def"), pattern_hint("def")};
  ASSERT_TRUE(hint_at(h.term, two, pt(0, 5), 0, false).has_value());
}

TEST(HintSearch, ModifiersAndMouseReportingGateThePointer) {
  struct Case {
    const char* name;
    bool mouse_reporting;
    uint32_t required;
    uint32_t held;
    bool force;
    bool found;
  };
  for (const Case& c : {
           Case{"plain", false, 0, 0, false, true},
           Case{"missing Control", false, modifiers::kControl, 0, false, false},
           Case{"Control held", false, modifiers::kControl, modifiers::kControl | modifiers::kAlt, false, true},
           Case{"mouse reporting", true, 0, 0, false, false},
           Case{"mouse reporting with Shift", true, 0, modifiers::kShift, false, true},
           Case{"mouse reporting forced", true, 0, 0, true, true},
       }) {
    TermHarness h(20, 3);
    h.feed("go to /tmp/x now");
    if (c.mouse_reporting) h.feed("\x1b[?1000h");
    const HintList hints{pattern_hint("/\\S+", true, c.required)};
    const std::optional<HintMatch> found = hint_at(h.term, hints, pt(0, 8), c.held, c.force);
    EXPECT_EQ(found.has_value(), c.found) << c.name;
    if (found) {
      EXPECT_EQ(found->match, (Match{pt(0, 6), pt(0, 11)})) << c.name;
    }
  }
}

TEST(HintSearch, HoveredHyperlinkLivesWhileItsCellsDo) {
  TermHarness h(20, 3);
  h.feed("open here please");
  auto link = std::make_shared<const Hyperlink>(Hyperlink{"7", "https://example.com/", true});
  link_cells(h.term, Line(0), 5, 8, link);
  const HintList hints{hyperlink_hint()};
  std::optional<HintMatch> hovered = hint_at(h.term, hints, pt(0, 6), 0, false);
  ASSERT_TRUE(hovered.has_value());
  EXPECT_EQ(hovered->match, (Match{pt(0, 5), pt(0, 8)}));
  EXPECT_EQ(hovered->text, "https://example.com/");
  EXPECT_EQ(hint_current_text(h.term, *hovered), "https://example.com/");
  EXPECT_EQ(hint_repaired_link(h.term, *hovered), "https://example.com/");

  // Shortened link: the recorded span no longer matches.
  h.term.grid().cell(pt(0, 8)).set_hyperlink(nullptr);
  EXPECT_EQ(hint_current_text(h.term, *hovered), std::nullopt);
  EXPECT_EQ(hint_repaired_link(h.term, *hovered), std::nullopt);
  // Another link over the same cells.
  link_cells(h.term, Line(0), 5, 8, std::make_shared<const Hyperlink>(Hyperlink{"8", "https://other/", true}));
  EXPECT_EQ(hint_current_text(h.term, *hovered), std::nullopt);
}

TEST(HintSearch, HoveredPatternMatchLivesWhileTheTextDoes) {
  TermHarness h(20, 3);
  h.feed("go to /tmp/x now");
  const HintList hints{pattern_hint("/\\S+")};
  const std::optional<HintMatch> hovered = hint_at(h.term, hints, pt(0, 8), 0, false);
  ASSERT_TRUE(hovered.has_value());
  EXPECT_EQ(hint_current_text(h.term, *hovered), "/tmp/x");
  h.feed("\x1b[1;12Hyz");
  EXPECT_EQ(hint_current_text(h.term, *hovered), std::nullopt);
}

TEST(HintSearch, OverlappingHintsMergeIntoOneDecorationRun) {
  TermHarness h(20, 3);
  h.feed("xx abcd \x1b[7mef\x1b[0m");
  auto link = std::make_shared<const Hyperlink>(Hyperlink{"1", "https://e/", false});
  link_cells(h.term, Line(1), 0, 1, link);
  const HintList hints{pattern_hint("abc"), pattern_hint("bcd"), pattern_hint("ef"), hyperlink_hint()};
  EXPECT_EQ(visible_hint_matches(h.term, hints),
            (std::vector<Match>{{pt(0, 3), pt(0, 6)}, {pt(0, 8), pt(0, 9)}, {pt(1, 0), pt(1, 1)}}));

  const HintDecorations decorations = hint_decorations(h.term, hints, 3, 20);
  std::vector<ViewCell> cells;
  for (const auto& [cell, decoration] : decorations) cells.push_back(cell);
  EXPECT_EQ(cells, (std::vector<ViewCell>{{0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 8}, {0, 9}, {1, 0}, {1, 1}}));
  // Inverse cells are decorated with their colours as drawn.
  const CellDecoration* inverse = decorations.find(ViewCell{0, 8});
  ASSERT_NE(inverse, nullptr);
  EXPECT_EQ(inverse->fg, Color::Named(named_color::Background));
  EXPECT_EQ(inverse->bg, Color::Named(named_color::Foreground));
  EXPECT_EQ(decorations.find(ViewCell{0, 7}), nullptr);

  // Rows drawn over by other content are left alone.
  const CoveredRows covered[] = {{0, 1, true}};
  EXPECT_EQ(hint_decorations(h.term, hints, 3, 20, covered).size(), 2u);
}

}  // namespace
}  // namespace tivask::terminal
