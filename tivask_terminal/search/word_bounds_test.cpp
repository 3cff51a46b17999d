#include "tivask_terminal/search/word_bounds.h"

#include <gtest/gtest.h>

#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

Point pt(int32_t line, uint32_t column) { return Point(Line(line), Column(column)); }

TEST(WordBounds, WordsEndAtSeparatorsAndHardLineEnds) {
  struct Case {
    const char* text;
    Point at;
    Point start;
    Point end;
  };
  const WordSeparators separators(" :");
  for (const Case& c : {
           Case{"a:b c", pt(0, 2), pt(0, 2), pt(0, 2)},
           // Column 5 wraps: the word runs on into the next row.
           Case{"ab cdefg", pt(0, 4), pt(0, 3), pt(1, 2)},
           Case{"ab cdefg", pt(1, 1), pt(0, 3), pt(1, 2)},
           // A hard line end stops it.
           Case{"ab cd\r\nefg", pt(0, 4), pt(0, 3), pt(0, 4)},
           Case{"ab cd\r\nefg", pt(1, 1), pt(1, 0), pt(1, 2)},
           // A wide character is part of the word as a whole.
           Case{"x \u4e2dy z", pt(0, 4), pt(0, 2), pt(0, 4)},
       }) {
    testing::TermHarness h(5, 3);
    h.feed(c.text);
    EXPECT_EQ(word_start(h.term.grid(), separators, c.at), c.start) << c.text;
    EXPECT_EQ(word_end(h.term.grid(), separators, c.at), c.end) << c.text;
  }
}

}  // namespace
}  // namespace tivask::terminal
