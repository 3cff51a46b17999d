#include "tivask_terminal/term/redraw_anchor.h"

#include <gtest/gtest.h>

#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

using testing::TermHarness;

std::string numbered_lines(int count, int first = 0) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? "\r\n" : "") + std::string("line ") + std::to_string(first + i);
  return out;
}

std::string view_top(const TermHarness& h) {
  return h.row(-static_cast<int32_t>(h.term.grid().display_offset()));
}

struct Frame {
  bool anchoring;
  bool clear_history;
  std::string content = numbered_lines(200);
};

// Scrolls back 50 rows of 200 numbered lines and repaints them as one frame.
TermHarness& repaint(TermHarness& h, const Frame& f) {
  h.feed(numbered_lines(200));
  h.term.scroll_viewport(Scroll{Scroll::Kind::Delta, 50});
  h.term.set_redraw_anchoring(f.anchoring);
  h.feed(std::string("\x1b[?2026h\x1b[2J") + (f.clear_history ? "\x1b[3J" : "") + "\x1b[H" + f.content + "\x1b[?2026l");
  return h;
}

TEST(RedrawAnchor, RepaintKeepsTheSameRowsAtTheTopOfTheView) {
  TermHarness h(80, 24);
  h.feed(numbered_lines(200));
  h.term.scroll_viewport(Scroll{Scroll::Kind::Delta, 50});
  const std::string before = view_top(h);
  ASSERT_EQ(before, "line 126");
  TermHarness anchored(80, 24);
  repaint(anchored, {true, true});
  EXPECT_EQ(anchored.term.grid().display_offset(), 50u);
  EXPECT_EQ(view_top(anchored), before);
  EXPECT_EQ(anchored.row(-49), "line 127");
}

TEST(RedrawAnchor, NoReanchoringUnlessEverythingWasRepainted) {
  const Frame cases[] = {
      {false, true},                                     // switch off
      {true, false},                                     // no ED 3
      {true, true, numbered_lines(100) + "\r\n" + numbered_lines(100)},  // rows occur twice
      {true, true, numbered_lines(100, 1000)},           // rows are gone
  };
  for (const Frame& f : cases) {
    TermHarness h(80, 24);
    repaint(h, f);
    Frame baseline = f;
    baseline.anchoring = false;
    TermHarness plain(80, 24);
    repaint(plain, baseline);
    EXPECT_EQ(h.term.grid().display_offset(), plain.term.grid().display_offset());
    EXPECT_FALSE(h.term.redraw_anchor().window_open);
  }
}

TEST(RedrawAnchor, AnUpdateEndedEarlyDoesNotReanchor) {
  TermHarness h(80, 24);
  h.feed(numbered_lines(200));
  h.term.scroll_viewport(Scroll{Scroll::Kind::Delta, 50});
  h.term.set_redraw_anchoring(true);
  h.feed("\x1b[?2026h\x1b[2J\x1b[3J\x1b[H" + numbered_lines(200));
  EXPECT_TRUE(h.term.redraw_anchor().rows);
  h.term.stop_sync(h.processor);  // the event loop's time-out
  EXPECT_EQ(h.term.grid().display_offset(), 0u);
  EXPECT_FALSE(h.term.redraw_anchor().window_open);
}

TEST(RedrawAnchor, CaptureNeedsAScrolledBackViewOfPlainRows) {
  TermHarness bottom(80, 24);
  bottom.term.set_redraw_anchoring(true);
  bottom.feed(numbered_lines(100) + "\x1b[?2026h");
  EXPECT_FALSE(bottom.term.redraw_anchor().rows);

  TermHarness wrapped(10, 5);
  wrapped.term.set_redraw_anchoring(true);
  wrapped.feed("abcdefghijklmno\r\n" + numbered_lines(20));
  wrapped.term.scroll_viewport(Scroll{Scroll::Kind::Top, 0});
  wrapped.feed("\x1b[?2026h");
  EXPECT_FALSE(wrapped.term.redraw_anchor().rows);

  TermHarness blank(80, 5);
  blank.term.set_redraw_anchoring(true);
  blank.feed("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nx");
  blank.term.scroll_viewport(Scroll{Scroll::Kind::Top, 0});
  blank.feed("\x1b[?2026h");
  EXPECT_FALSE(blank.term.redraw_anchor().rows);

  // Scrolling during the update cancels it.
  TermHarness scrolled(80, 24);
  scrolled.term.set_redraw_anchoring(true);
  scrolled.feed(numbered_lines(100));
  scrolled.term.scroll_viewport(Scroll{Scroll::Kind::Delta, 10});
  scrolled.term.capture_redraw_anchor();
  EXPECT_TRUE(scrolled.term.redraw_anchor().rows);
  scrolled.term.scroll_viewport(Scroll{Scroll::Kind::Delta, 1});
  EXPECT_FALSE(scrolled.term.redraw_anchor().rows);
}

TEST(RedrawAnchor, RowSignatures) {
  const struct {
    std::string text;
    std::size_t columns;
    std::u32string signature;
  } cases[] = {
      {"  two   words  ", 20, U"two words"},
      {"      ", 80, U""},
      {"\u250c\u2500\u2500\u2500\u2510", 20, U"\u250c\u2500\u2510"},
      {"\u2500\u2500 text \u2500\u2500", 20, U"\u2500\u2500 text \u2500\u2500"},
      {"\u4e2d\u6587 x", 20, U"\u4e2d\u6587 x"},
  };
  for (const auto& c : cases) {
    TermHarness h(c.columns, 3);
    h.feed(c.text);
    EXPECT_EQ(row_signature(h.term.grid(), Line(0)), c.signature) << c.text;
  }
  TermHarness narrow(80, 3), wide(120, 3);
  for (int i = 0; i < 80; ++i) narrow.feed("\u2500");
  for (int i = 0; i < 120; ++i) wide.feed("\u2500");
  EXPECT_EQ(row_signature(narrow.term.grid(), Line(0)), row_signature(wide.term.grid(), Line(0)));
  TermHarness wrapped(10, 3);
  wrapped.feed("abcdefghijklmno");
  EXPECT_EQ(row_signature(wrapped.term.grid(), Line(0)), std::nullopt) << "a wrapped row has no signature";
}

}  // namespace
}  // namespace tivask::terminal
