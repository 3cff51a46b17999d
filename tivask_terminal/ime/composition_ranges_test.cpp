#include "tivask_terminal/ime/composition_ranges.h"

#include <gtest/gtest.h>

namespace tivask::terminal {
namespace {

TEST(CompositionRanges, RangesCountUtf16Units) {
  struct Case {
    std::optional<std::string> marked;
    std::optional<Utf16Range> range;
    std::size_t caret;
  };
  for (const Case& c : {
           Case{std::nullopt, std::nullopt, 0},
           Case{"", Utf16Range{0, 0}, 0},
           Case{"\xe3\x81\x8b\xe3\x81\xaa", Utf16Range{0, 2}, 2},  // two kana
           Case{"a\xf0\x9f\x98\x80", Utf16Range{0, 3}, 3},          // a, U+1F600
           Case{"\xc3\xa9", Utf16Range{0, 1}, 1},                  // U+00E9
       }) {
    CompositionRanges ime;
    ime.marked_text = c.marked;
    EXPECT_EQ(ime.marked_text_range(), c.range) << c.marked.value_or("(none)");
    for (const bool flag : {false, true})
      EXPECT_EQ(ime.selected_text_range(flag), (Utf16Selection{Utf16Range{c.caret, c.caret}, false}));
  }
}

TEST(CompositionRanges, UnmarkRestartsTheBlinkOnlyWhenTextWasMarked) {
  CompositionRanges ime;
  ime.marked_text = "";
  EXPECT_EQ(ime.unmark_text(), UnmarkEffect::RestartCursorBlink);
  EXPECT_FALSE(ime.marked_text.has_value());
  EXPECT_EQ(ime.unmark_text(), UnmarkEffect::RedrawOnly);

  ime.marked_text = "ab";
  EXPECT_EQ(ime.unmark_text(), UnmarkEffect::RestartCursorBlink);
  EXPECT_EQ(ime.unmark_text(), UnmarkEffect::RedrawOnly);
}

TEST(CompositionRanges, OffersNoTextAndTheLatestBounds) {
  CompositionRanges ime;
  ime.marked_text = "abc";
  ime.input_method_bounds = InputMethodBounds{10, 20, 8, 16};
  for (const Utf16Range range : {Utf16Range{0, 3}, Utf16Range{0, 0}, Utf16Range{5, 9}}) {
    EXPECT_EQ(ime.text_for_range(range), std::nullopt);
    EXPECT_EQ(ime.bounds_for_range(range), (InputMethodBounds{10, 20, 8, 16}));
  }
}

}  // namespace
}  // namespace tivask::terminal
