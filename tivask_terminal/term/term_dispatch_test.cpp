// Control functions as the shell sends them, checked on the resulting state.
#include "tivask_terminal/term/term_dispatch.h"

#include <gtest/gtest.h>

#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

using testing::TermHarness;

TEST(TermDispatch, CursorMotionDefaults) {
  struct Case {
    std::string_view input;
    Point expected;
  };
  const Case cases[] = {
      {"\x1b[10;10H\x1b[A", Point(Line(8), Column(9))},
      {"\x1b[10;10H\x1b[0A", Point(Line(8), Column(9))},
      {"\x1b[3;0H", Point(Line(2), Column(0))},
      {"\x1b[H", Point(Line(0), Column(0))},
      {"\x1b[99;999H", Point(Line(23), Column(79))},
      {"\x1b[5;5H\x1b[2B\x1b[3C", Point(Line(6), Column(7))},
      {"\x1b[5;5H\x1b[9D", Point(Line(4), Column(0))},
      {"\x1b[5;5H\x1b[2E", Point(Line(6), Column(0))},
      {"\x1b[5;5H\x1b[2F", Point(Line(2), Column(0))},
      {"\x1b[5;5H\x1b[20G", Point(Line(4), Column(19))},
      {"\x1b[5;5H\x1b[7d", Point(Line(6), Column(4))},
      {"\x1b[1;3H\x1b[2I", Point(Line(0), Column(16))},
      {"\x1b[1;20H\x1b[Z", Point(Line(0), Column(16))},
      {"\x1b[1;3H\x1b[Z\x1b[Z", Point(Line(0), Column(0))},
      {"\x1b[1;80H\x1b[I", Point(Line(0), Column(79))},
  };
  for (const Case& c : cases) {
    TermHarness h;
    h.feed(c.input);
    EXPECT_EQ(h.cursor(), c.expected) << c.input.substr(1);
  }
}

TEST(TermDispatch, RepeatPrecedingCharacter) {
  TermHarness h;
  h.feed("\x1b[3b");
  EXPECT_EQ(h.row(0), "");
  h.feed("a\x1b[3b");
  EXPECT_EQ(h.row(0), "aaaa");
}

TEST(TermDispatch, MouseModesReplaceEachOther) {
  TermHarness h;
  const uint64_t generation = h.term.mode_generation();
  h.feed("\x1b[?1000h\x1b[?1003h");
  EXPECT_EQ(h.term.mode() & TermMode::MOUSE_MODE, TermMode::MOUSE_MOTION);
  h.feed("\x1b[?1005h\x1b[?1006h");
  EXPECT_TRUE(any(h.term.mode(), TermMode::SGR_MOUSE));
  EXPECT_FALSE(any(h.term.mode(), TermMode::UTF8_MOUSE));
  // On: +1; 1003 while reporting: none; 1005: +1; 1006: +1.
  EXPECT_EQ(h.term.mode_generation(), generation + 3);
  int dirty = 0;
  for (const auto& e : h.events()) dirty += std::holds_alternative<event::MouseCursorDirty>(e);
  EXPECT_EQ(dirty, 2);
}

TEST(TermDispatch, PrivateModesSetAndResetInOrder) {
  TermHarness h;
  h.feed("\x1b[?25l");
  EXPECT_FALSE(any(h.term.mode(), TermMode::SHOW_CURSOR));
  h.feed("\x1b[?25;1049h");
  EXPECT_TRUE(any(h.term.mode(), TermMode::SHOW_CURSOR));
  EXPECT_TRUE(any(h.term.mode(), TermMode::ALT_SCREEN));
  const uint64_t generation = h.term.mode_generation();
  h.feed("\x1b[?1049h");
  EXPECT_EQ(h.term.mode_generation(), generation);
  h.feed("\x1b[?1;2004;1004;9001h\x1b=");
  EXPECT_TRUE(all(h.term.mode(), TermMode::APP_CURSOR | TermMode::BRACKETED_PASTE | TermMode::FOCUS_IN_OUT |
                                     TermMode::WIN32_INPUT_MODE | TermMode::APP_KEYPAD));
  h.feed("\x1b[?1;2004l\x1b>");
  EXPECT_FALSE(any(h.term.mode(), TermMode::APP_CURSOR | TermMode::BRACKETED_PASTE | TermMode::APP_KEYPAD));
}

TEST(TermDispatch, UnhandledSequencesChangeNothing) {
  for (std::string_view seq : {"\x1b[7J", "\x1b[3K", "\x1b[2c", "\x1b[16t", "\x1b[?1;1S", "\x1b[5g", "\x1b[7 q",
                               "\x1b(A", "\x1b#3", "\x1bP1$qm\x1b\\", "\x1b[?5W"}) {
    TermHarness h(20, 5);
    h.feed("abc\r\nxyz");
    const std::string before = h.screen();
    const Point cursor = h.cursor();
    const TermMode mode = h.term.mode();
    h.feed(seq);
    EXPECT_EQ(h.screen(), before) << seq.substr(1);
    EXPECT_EQ(h.cursor(), cursor) << seq.substr(1);
    EXPECT_EQ(h.term.mode(), mode) << seq.substr(1);
  }
}

TEST(TermDispatch, InsertModeResetDamagesEverything) {
  TermHarness h;
  h.term.damage().reset(80);
  h.feed("\x1b[4h");
  EXPECT_FALSE(h.term.damage().full());
  h.feed("\x1b[4l");
  EXPECT_TRUE(h.term.damage().full());
}

TEST(TermDispatch, SgrAttributes) {
  struct Case {
    std::string_view input;
    Color fg;
    Color bg;
    CellFlags flags;
  };
  const Color dfg = Color::Named(named_color::Foreground);
  const Color dbg = Color::Named(named_color::Background);
  const Case cases[] = {
      {"\x1b[1;3;4m", dfg, dbg, CellFlags::BOLD | CellFlags::ITALIC | CellFlags::UNDERLINE},
      {"\x1b[4:3m", dfg, dbg, CellFlags::CURLY_UNDERLINE},
      {"\x1b[4;21;4:2m", dfg, dbg, CellFlags::DOUBLE_UNDERLINE},
      {"\x1b[4;4:0m", dfg, dbg, CellFlags::NONE},
      {"\x1b[1;2;22m", dfg, dbg, CellFlags::NONE},
      {"\x1b[1;2;21m", dfg, dbg, CellFlags::DIM},
      {"\x1b[31;42m", Color::Named(1), Color::Named(2), CellFlags::NONE},
      {"\x1b[91;102m", Color::Named(9), Color::Named(10), CellFlags::NONE},
      {"\x1b[38;5;200;48;2;1;2;3m", Color::Indexed(200), Color::FromRgb(1, 2, 3), CellFlags::NONE},
      {"\x1b[38:2:9:8:7m", Color::FromRgb(9, 8, 7), dbg, CellFlags::NONE},
      {"\x1b[38:2:0:9:8:7m", Color::FromRgb(9, 8, 7), dbg, CellFlags::NONE},
      {"\x1b[31;38;2;300;0;0m", dfg, dbg, CellFlags::NONE},  // two Resets follow the bad colour
      {"\x1b[31;1;39m", dfg, dbg, CellFlags::BOLD},
      {"\x1b[7;8;9;27;28;29m", dfg, dbg, CellFlags::NONE},
      {"\x1b[1;m", dfg, dbg, CellFlags::NONE},
  };
  for (const Case& c : cases) {
    TermHarness h;
    h.feed(c.input);
    h.feed("x");
    const Cell& cell = h.cell(0, 0);
    EXPECT_EQ(cell.fg, c.fg) << c.input.substr(1);
    EXPECT_EQ(cell.bg, c.bg) << c.input.substr(1);
    EXPECT_EQ(cell.flags, c.flags) << c.input.substr(1);
  }
}

TEST(TermDispatch, UnderlineColorLivesInSharedExtras) {
  TermHarness h;
  h.feed("\x1b[58;5;3mab\x1b[59mc");
  ASSERT_TRUE(h.cell(0, 0).extra);
  EXPECT_EQ(h.cell(0, 0).extra->underline_color, Color::Indexed(3));
  EXPECT_TRUE(h.cell(0, 0).extra.same(h.cell(0, 1).extra));
  EXPECT_FALSE(h.cell(0, 2).extra);
}

TEST(TermDispatch, TabsBackspaceAndTabStops) {
  TermHarness h(20, 2);
  h.feed("\tx");
  EXPECT_EQ(h.cell(0, 0).c, U'\t');
  EXPECT_EQ(h.cursor().column.value, 9u);
  h.feed("\x1b[1;20H\t");
  EXPECT_EQ(h.cursor().column.value, 19u);
  h.feed("\r\x1b[3g\t");
  EXPECT_EQ(h.cursor().column.value, 19u);
  h.feed("\r\x1b[5C\x1bH\r\t");
  EXPECT_EQ(h.cursor().column.value, 5u);
  h.feed("\b\b");
  EXPECT_EQ(h.cursor().column.value, 3u);
}

TEST(TermDispatch, BellIsSent) {
  TermHarness h;
  h.feed("\x07");
  auto events = h.events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<event::Bell>(events[0]));
}

TEST(TermDispatch, ReverseIndexScrollsAtTheRegionTop) {
  TermHarness h(10, 4);
  h.feed("a\r\nb\r\nc\r\nd\x1b[H\x1bM");
  EXPECT_EQ(h.screen(), "\na\nb\nc\n");
  h.feed("\x1b[3;1H\x1bM");
  EXPECT_EQ(h.cursor(), Point(Line(1), Column(0)));
}

TEST(TermDispatch, FullResetRestoresDefaults) {
  TermHarness h;
  h.term.set_vi_mode(true);
  h.feed("\x1b[?1049hxyz\x1b[?1h\x1b[5;10r\x1b[31m\x1b" "c");
  EXPECT_FALSE(any(h.term.mode(), TermMode::ALT_SCREEN));
  EXPECT_EQ(h.term.mode(), kDefaultTermMode | TermMode::VI);
  EXPECT_EQ(h.term.scroll_region().end.value, 24);
  EXPECT_EQ(h.term.grid().cursor.templ.fg, Color::Named(named_color::Foreground));
  EXPECT_EQ(h.screen(), std::string(24, '\n'));
  bool blink = false;
  for (const auto& e : h.events()) blink |= std::holds_alternative<event::CursorBlinkingChange>(e);
  EXPECT_TRUE(blink);
}

}  // namespace
}  // namespace tivask::terminal
