#include <gtest/gtest.h>

#include "testing/log_capture.h"
#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

using testing::TermHarness;

TermConfig config_with(bool kitty, Osc52 osc52 = Osc52::OnlyCopy) {
  TermConfig c;
  c.kitty_keyboard = kitty;
  c.osc52 = osc52;
  return c;
}

TEST(TermReports, DeviceAttributesAndStatus) {
  TermHarness h;
  h.term.set_suppress_next_da1(true);
  h.feed("\x1b[c");
  EXPECT_EQ(h.replies(), "");
  h.feed("\x1b[c");
  EXPECT_EQ(h.replies(), "\x1b[?62;4c");
  h.feed("\x1b[>c");
  EXPECT_EQ(h.replies(), "\x1b[>0;20601;1c");
  h.feed("\x1b[=c\x1b[7n");
  EXPECT_EQ(h.replies(), "");
  h.feed("\x1b[5n\x1b[6n");
  EXPECT_EQ(h.replies(), "\x1b[0n\x1b[1;1R");
  // Origin mode does not make the position relative to the region.
  h.feed("\x1b[6;20r\x1b[?6h\x1b[6n");
  EXPECT_EQ(h.replies(), "\x1b[6;1R");
  h.feed("\x1b[18t");
  EXPECT_EQ(h.replies(), "\x1b[8;24;80t");
}

TEST(TermReports, ModeReports) {
  TermHarness h;
  h.feed("\x1b[4h");
  const struct {
    const char* query;
    const char* reply;
  } cases[] = {
      {"\x1b[4$p", "\x1b[4;1$y"},          {"\x1b[20$p", "\x1b[20;2$y"},
      {"\x1b[99$p", "\x1b[99;0$y"},        {"\x1b[?2026$p", "\x1b[?2026;2$y"},
      {"\x1b[?3$p", "\x1b[?3;0$y"},        {"\x1b[?1070$p", "\x1b[?1070;3$y"},
      {"\x1b[?1234$p", "\x1b[?1234;0$y"},  {"\x1b[?7$p", "\x1b[?7;1$y"},
      {"\x1b[?1049$p", "\x1b[?1049;2$y"},  {"\x1b[?12$p", "\x1b[?12;2$y"},
      {"\x1b[?9001$p", "\x1b[?9001;2$y"},  {"\x1b[?80$p", "\x1b[?80;2$y"},
  };
  for (const auto& c : cases) {
    h.feed(c.query);
    EXPECT_EQ(h.replies(), c.reply) << c.query + 1;
  }
  h.feed("\x1b[5 q\x1b[?12$p");  // blinking bar
  EXPECT_EQ(h.replies(), "\x1b[?12;1$y");
}

TEST(TermReports, TitleStackKeepsTheNewestEntries) {
  TermHarness h;
  for (int i = 0; i <= 4096; ++i) {
    h.term.set_title(std::to_string(i));
    h.term.push_title();
  }
  ASSERT_EQ(h.term.title_stack().size(), 4096u);
  EXPECT_EQ(h.term.title_stack().front(), "1");
  h.term.set_title(std::nullopt);
  h.events();
  h.feed("\x1b[23t");
  EXPECT_EQ(h.term.title(), "4096");
  const auto events = h.events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<event::Title>(events[0]).text, "4096");
  // Popping an empty stack is harmless; a pushed "no title" pops as a reset.
  TermHarness fresh;
  fresh.feed("\x1b[23t\x1b[22t\x1b[23t");
  const auto reset = fresh.events();
  ASSERT_EQ(reset.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<event::ResetTitle>(reset[0]));
}

TEST(TermReports, KeyboardFlagStack) {
  TermHarness off(config_with(false));
  off.feed("\x1b[>1u\x1b[?u");
  EXPECT_EQ(off.replies(), "");
  EXPECT_TRUE(off.term.keyboard_mode_stack().empty());

  TermHarness h(config_with(true));
  h.feed("\x1b[>2u\x1b[=5;2u\x1b[?u");
  EXPECT_EQ(h.replies(), "\x1b[?7u");
  h.feed("\x1b[=1;3u\x1b[?u");
  EXPECT_EQ(h.replies(), "\x1b[?6u");
  EXPECT_EQ(h.term.keyboard_mode_stack(), std::vector<uint8_t>{6});
  h.feed("\x1b[>1u\x1b[<u\x1b[?u");
  EXPECT_EQ(h.replies(), "\x1b[?6u");
  h.feed("\x1b[<9u\x1b[?u");
  EXPECT_EQ(h.replies(), "\x1b[?0u");
  // Setting on an empty stack pushes the result; each screen keeps its own.
  h.feed("\x1b[=3u\x1b[?1049h\x1b[?u");
  EXPECT_EQ(h.replies(), "\x1b[?0u");
  h.feed("\x1b[?1049l\x1b[?u");
  EXPECT_EQ(h.replies(), "\x1b[?3u");
  for (int i = 0; i < 4100; ++i) h.term.push_keyboard_mode(static_cast<uint8_t>(i & 0x1F));
  EXPECT_EQ(h.term.keyboard_mode_stack().size(), 4096u);
}

TEST(TermReports, TextAreaPixelsAndColourFormatters) {
  TermHarness h;
  h.feed("\x1b[14t\x1b]11;?\x07\x1b]4;2;?\x1b\\");
  const auto events = h.events();
  ASSERT_EQ(events.size(), 3u);
  const auto& size = std::get<event::TextAreaSizeRequest>(events[0]);
  EXPECT_EQ(size.format(WindowMetrics{24, 80, 9, 18}), "\x1b[4;432;720t");
  const auto& bg = std::get<event::ColorRequest>(events[1]);
  EXPECT_EQ(bg.index, 257u);
  EXPECT_EQ(bg.format(Rgb{0x1f, 0, 0xff}), "\x1b]11;rgb:1f1f/0000/ffff\x07");
  const auto& palette = std::get<event::ColorRequest>(events[2]);
  EXPECT_EQ(palette.index, 2u);
  EXPECT_EQ(palette.format(Rgb{255, 255, 255}), "\x1b]4;2;rgb:ffff/ffff/ffff\x1b\\");
}

TEST(TermReports, ClipboardFollowsTheOsc52Setting) {
  struct Case {
    Osc52 setting;
    bool store;
    bool load;
  };
  const Case cases[] = {{Osc52::Disabled, false, false},
                        {Osc52::OnlyCopy, true, false},
                        {Osc52::OnlyPaste, false, true},
                        {Osc52::CopyPaste, true, true}};
  for (const Case& c : cases) {
    tivask::testing::LogCapture log(LogLevel::debug);
    TermHarness h(config_with(false, c.setting));
    h.feed("\x1b]52;p;aGk=\x07\x1b]52;;?\x1b\\");
    const auto events = h.events();
    std::size_t i = 0;
    if (c.store) {
      ASSERT_GT(events.size(), i);
      const auto& store = std::get<event::ClipboardStore>(events[i++]);
      EXPECT_EQ(store.kind, ClipboardKind::Selection);
      EXPECT_EQ(store.text, "hi");
    }
    if (c.load) {
      ASSERT_GT(events.size(), i);
      const auto& load = std::get<event::ClipboardLoad>(events[i++]);
      EXPECT_EQ(load.kind, ClipboardKind::Clipboard);
      EXPECT_EQ(load.format("hi"), "\x1b]52;c;aGk=\x1b\\");
    }
    EXPECT_EQ(events.size(), i) << "nothing else leaves, no reply to a denied load";
    if (log.available()) {
      EXPECT_EQ(log.contains("Denied osc52 store"), !c.store);
      EXPECT_EQ(log.contains("Denied osc52 load"), !c.load);
    }
  }
}

TEST(TermReports, ClipboardStoreDropsBadDataSilently) {
  tivask::testing::LogCapture log(LogLevel::debug);
  TermHarness h(config_with(false, Osc52::CopyPaste));
  for (const char* data : {"aGk", "a=Gk", "aGl=", "/w==", "aGk=="})  // unpadded, stray bits, not UTF-8
    h.feed(std::string("\x1b]52;c;") + data + "\x07");
  h.feed("\x1b]52;x;aGk=\x07");  // unknown selector
  EXPECT_TRUE(h.events().empty());
  for (const std::string& m : log.messages()) EXPECT_EQ(m.find("Denied"), std::string::npos);
}

TEST(TermReports, HyperlinksAndCursorShape) {
  TermHarness h;
  h.feed("\x1b]8;id=a:x=1;file:///tmp/a;b\x1b\\X\x1b]8;;\x1b\\Y");
  const auto* link = h.cell(0, 0).extra ? h.cell(0, 0).extra->hyperlink.get() : nullptr;
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->id, "a");
  EXPECT_TRUE(link->id_from_program);
  EXPECT_EQ(link->uri, "file:///tmp/a;b");
  EXPECT_FALSE(h.cell(0, 1).extra && h.cell(0, 1).extra->hyperlink);

  const auto first = make_hyperlink(std::nullopt, "u");
  const auto second = make_hyperlink(std::nullopt, "u");
  EXPECT_TRUE(first->id.ends_with("_tivask"));
  EXPECT_NE(first->id, second->id);
  EXPECT_FALSE(first->id_from_program);

  h.feed("\x1b]50;CursorShape=1\x07");
  ASSERT_TRUE(h.term.cursor_style());
  EXPECT_EQ(h.term.cursor_style()->shape, CursorShape::Beam);
  h.feed("\x1b]50;CursorShape=3\x07");
  EXPECT_EQ(h.term.cursor_style()->shape, CursorShape::Beam);
}

}  // namespace
}  // namespace tivask::terminal
