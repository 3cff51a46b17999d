#include "tivask_terminal/selection/selection_text.h"

#include <gtest/gtest.h>

#include "tivask_terminal/side/inline_content.h"
#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

using testing::TermHarness;

Point pt(int32_t line, uint32_t column) { return Point(Line(line), Column(column)); }

TEST(SelectionText, RangesCopyAsTheUserSawThem) {
  struct Case {
    const char* name;
    const char* output;
    Point start;
    Point end;
    const char* text;
  };
  for (const Case& c : {
           Case{"trailing blanks dropped, newline kept between rows", "ab\r\ncd", pt(0, 0), pt(1, 9), "ab\ncd"},
           Case{"soft-wrapped rows join without a newline", "0123456789abc", pt(0, 0), pt(1, 9), "0123456789abc"},
           Case{"tab at column 0 then spaces", "\tx", pt(0, 0), pt(0, 9), "\tx"},
           Case{"tab in the middle", "ab\tc", pt(0, 0), pt(0, 9), "ab\tc"},
           Case{"wide character copies once", "a\xe4\xb8\xad" "b", pt(0, 0), pt(0, 3), "a\xe4\xb8\xad" "b"},
           Case{"only the spacer column selected", "a\xe4\xb8\xad" "b", pt(0, 2), pt(0, 2), "\xe4\xb8\xad"},
           Case{"wide character moved to the next row", "012345678\xe4\xb8\xad", pt(0, 5), pt(0, 9),
                "5678\xe4\xb8\xad"},
           Case{"combining mark follows its base", "e\xcc\x81x", pt(0, 0), pt(0, 1), "e\xcc\x81x"},
       }) {
    TermHarness h(10, 4);
    h.feed(c.output);
    EXPECT_EQ(text_in_range(h.term, c.start, c.end), c.text) << c.name;
  }
}

TEST(SelectionText, LineToStringEndsAFullRowWithANewline) {
  TermHarness h(10, 4);
  h.feed("ab\r\n0123456789abc");
  EXPECT_EQ(line_to_string(h.term, Line(0), Column(0), Column(9), false), "ab\n");
  EXPECT_EQ(line_to_string(h.term, Line(0), Column(0), Column(4), false), "ab");
  EXPECT_EQ(line_to_string(h.term, Line(1), Column(0), Column(9), false), "0123456789");
  EXPECT_EQ(line_to_string(h.term, Line(3), Column(0), Column(9), false), "\n");
}

TEST(SelectionText, SpacesShowingViewMessageContentAreText) {
  TermHarness h(10, 4);
  h.feed("ab");
  auto from_messages = std::make_shared<InlineContentEntry>(1, "view", "");
  auto from_command = std::make_shared<InlineContentEntry>(1, "json", "ls", std::vector<uint64_t>{42});
  h.term.grid().cell(Point(Line(0), Column(4))).set_inline_link(InlineContentLink{from_messages, 1, 0});
  h.term.grid().cell(Point(Line(1), Column(4))).set_inline_link(InlineContentLink{from_command, 2, 0});
  EXPECT_EQ(line_to_string(h.term, Line(0), Column(0), Column(9), false), "ab   \n");
  EXPECT_EQ(line_to_string(h.term, Line(1), Column(0), Column(9), false), "\n");
}

TEST(SelectionText, KindDecidesTheFinalNewlineAndTrimming) {
  struct Case {
    SelectionKind kind;
    Point start;
    Point end;
    std::optional<std::string> text;
  };
  for (const Case& c : {
           Case{SelectionKind::Simple, pt(0, 0), pt(1, 9), "one\ntwo"},
           Case{SelectionKind::Lines, pt(0, 1), pt(1, 1), "one\ntwo\n"},
           Case{SelectionKind::Lines, pt(1, 1), pt(1, 1), "two\n"},
           Case{SelectionKind::Semantic, pt(1, 1), pt(1, 1), "two"},
           Case{SelectionKind::Block, pt(0, 1), pt(2, 5), "ne\nwo\nhree"},
           Case{SelectionKind::Simple, pt(0, 2), pt(0, 2), std::nullopt},
       }) {
    TermHarness h(10, 4);
    h.feed("one\r\ntwo\r\nthree");
    const Side end_side = c.kind == SelectionKind::Simple && c.start == c.end ? Side::Left : Side::Right;
    h.term.selection() = Selection{c.kind, {c.start, Side::Left}, {c.end, end_side}};
    EXPECT_EQ(selection_text(h.term), c.text) << static_cast<int>(c.kind);
  }
  TermHarness none(10, 4);
  EXPECT_EQ(selection_text(none.term), std::nullopt);
}

}  // namespace
}  // namespace tivask::terminal
