#include <gtest/gtest.h>

#include "testing/log_capture.h"
#include "tivask_terminal/term/color_spec.h"
#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

using testing::TermHarness;

TEST(ColorSpec, X11Forms) {
  const struct {
    const char* text;
    std::optional<Rgb> rgb;
  } cases[] = {
      {"rgb:ff/00/80", Rgb{255, 0, 128}}, {"rgb:f/0/8", Rgb{255, 0, 136}}, {"rgb:ffff/0000/8080", Rgb{255, 0, 128}},
      {"#ff0000", Rgb{255, 0, 0}},        {"#f00", Rgb{240, 0, 0}},       {"#fff000000", Rgb{255, 0, 0}},
      {"rgb:ff/00", std::nullopt},        {"rgb:fffff/0/0", std::nullopt}, {"red", std::nullopt},
      {"#ggg", std::nullopt},             {"rgb:/0/0", std::nullopt},      {"#ff", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_color_spec(c.text), c.rgb) << c.text;
}

TEST(OscDispatch, Titles) {
  const struct {
    const char* seq;
    std::optional<std::string> title;
  } cases[] = {
      {"\x1b]2;a;b\x07", "a;b"},
      {"\x1b]0;  name  \x07", "name"},
      {"\x1b]2;\x07", ""},
      {"\x1b]2\x07", std::nullopt},
      {"\x1b]1;x\x07", std::nullopt},
      {"\x1b]2;ok;\xff\x07", "ok"},
  };
  for (const auto& c : cases) {
    TermHarness h;
    h.feed(c.seq);
    EXPECT_EQ(h.term.title(), c.title) << c.seq + 1;
  }
  // Each new title replaces the whole of the one before, and each is sent.
  TermHarness h;
  h.feed("\x1b]0;a much longer first title\x07\x1b]2;short\x07\x1b]0;\x07");
  EXPECT_EQ(h.term.title(), "");
  std::vector<std::string> sent;
  for (const TerminalEvent& e : h.events())
    if (const auto* title = std::get_if<event::Title>(&e)) sent.push_back(title->text);
  EXPECT_EQ(sent, (std::vector<std::string>{"a much longer first title", "short", ""}));
}

TEST(OscDispatch, PaletteAndDynamicColours) {
  TermHarness h;
  h.feed("\x1b]4;1;#ff0000;300;#00ff00;2;?\x07");
  EXPECT_EQ(h.term.colors()[1], (Rgb{255, 0, 0}));
  auto events = h.events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<event::ColorRequest>(events[0]).format(Rgb{1, 2, 3}), "\x1b]4;2;rgb:0101/0202/0303\x07");

  h.feed("\x1b]4;1\x07\x1b]10;red\x07");
  EXPECT_TRUE(h.events().empty());

  h.feed("\x1b]12;#ff0000;#0000ff\x07");
  EXPECT_EQ(h.term.colors()[named_color::Cursor], (Rgb{255, 0, 0}));
  h.feed("\x1b]10;#010203;#040506;?\x1b\\");
  EXPECT_EQ(h.term.colors()[named_color::Foreground], (Rgb{1, 2, 3}));
  EXPECT_EQ(h.term.colors()[named_color::Background], (Rgb{4, 5, 6}));
  events = h.events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<event::ColorRequest>(events[0]).index, named_color::Cursor);
  EXPECT_EQ(std::get<event::ColorRequest>(events[0]).format(Rgb{}), "\x1b]12;rgb:0000/0000/0000\x1b\\");

  h.feed("\x1b]4;3;#333333;4;#444444\x07\x1b]104;3;x\x07");
  EXPECT_FALSE(h.term.colors()[3]);
  EXPECT_TRUE(h.term.colors()[4]);
  h.feed("\x1b]104\x07\x1b]110\x07\x1b]112\x07");
  for (std::size_t i = 0; i < 256; ++i) EXPECT_FALSE(h.term.colors()[i]);
  EXPECT_FALSE(h.term.colors()[named_color::Foreground]);
  EXPECT_TRUE(h.term.colors()[named_color::Background]);
  EXPECT_FALSE(h.term.colors()[named_color::Cursor]);
}

TEST(OscDispatch, CursorColourNeverDamagesTheScreen) {
  TermHarness h;
  h.term.damage().reset(80);
  h.feed("\x1b]12;#ff0000\x07\x1b]112\x07");
  EXPECT_FALSE(h.term.damage().full());
  h.feed("\x1b]11;#ff0000\x07");
  EXPECT_TRUE(h.term.damage().full());
  h.term.damage().reset(80);
  h.feed("\x1b]11;#ff0000\x07");  // unchanged colour
  EXPECT_FALSE(h.term.damage().full());
}

TEST(OscDispatch, UnhandledStringsAreLoggedOnly) {
  tivask::testing::LogCapture log(LogLevel::debug);
  TermHarness h;
  h.feed("\x1b]7;file:///tmp\x07\x1b]22;pointer\x07\x1b]22;bogus\x07");
  EXPECT_TRUE(h.events().empty());
  if (!log.available()) GTEST_SKIP() << "another logger owns the process";
  EXPECT_TRUE(log.contains("[unhandled osc_dispatch]: [\"7\",\"file:///tmp\",]"));
  EXPECT_TRUE(log.contains("[osc 22] unrecognized cursor icon shape: \"bogus\""));
  EXPECT_FALSE(log.contains("[osc 22] unrecognized cursor icon shape: \"pointer\""));
}

}  // namespace
}  // namespace tivask::terminal
