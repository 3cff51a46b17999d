#include "tivask_app/config/window_section.h"

#include <gtest/gtest.h>

#include "tivask_app/config/sections_test_support.h"
#include "tivask_config/log_capture_for_tests.h"

namespace tivask::config {
namespace {

using testing::read_section;

TEST(WindowSection, ValuesAndFallbacks) {
  struct Case {
    const char* text;
    WindowSection expected;
    std::vector<std::string> messages;
  };
  auto with = [](auto change) {
    WindowSection s;
    change(s);
    return s;
  };
  const Case cases[] = {
      {"s = {}", WindowSection{}, {}},
      {"s = { opacity = 1.7 }", WindowSection{}, {}},
      {"s = { opacity = -3 }", with([](auto& s) { s.opacity = 0.0f; }), {}},
      {"s = { startup_mode = \"MAXIMIZED\" }", with([](auto& s) { s.startup_mode = StartupModeSetting::Maximized; }),
       {}},
      {"s = { startup_mode = \"Max\" }", WindowSection{},
       {"Config error: startup_mode: unknown variant `Max`, expected one of `Windowed`, `Maximized`, `Fullscreen`, "
        "`SimpleFullscreen`"}},
      {"s = { position = \"NONE\" }", WindowSection{}, {}},
      {"s = { position = { x = 10 } }", with([](auto& s) { s.position = WindowPosition{10, 0}; }), {}},
      {"s = { padding = { x = 70000, y = 4 } }", with([](auto& s) { s.padding = WindowPadding{0, 4}; }),
       {"Config error: x: invalid value: integer `70000`, expected u16"}},
      {"s = { class = \"dev\", title = \"T\" }",
       with([](auto& s) {
         s.identity.title = "T";
         s.identity.window_class.instance = "dev";
       }),
       {}},
      {"s = { identity = { title = \"X\" } }", WindowSection{}, {}},
      {"s = { foo = 1, level = \"alwaysontop\" }", with([](auto& s) { s.level = WindowLevelSetting::AlwaysOnTop; }),
       {"Unused config key: foo"}},
  };
  for (const auto& c : cases) {
    auto [section, messages] = read_section(read_window_section, c.text);
    EXPECT_EQ(section, c.expected) << c.text;
    EXPECT_EQ(messages, c.messages) << c.text;
  }
}

TEST(WindowSection, DimensionsNeedBothCounts) {
  WindowSection s;
  EXPECT_EQ(s.configured_dimensions(), std::nullopt);
  s.dimensions = {120, 40};
  EXPECT_EQ(s.configured_dimensions(), (std::pair<std::uint64_t, std::uint64_t>{120, 40}));
  s.dimensions = {0, 40};
  testing::LogCapture capture;
  EXPECT_EQ(s.configured_dimensions(), std::nullopt);
  EXPECT_EQ(capture.messages(), std::vector<std::string>{
      "Both `lines` and `columns` must be non-zero for `window.dimensions` to take effect. Configured value of "
      "`columns` is 0 while that of `lines` is 40"});
}

}  // namespace
}  // namespace tivask::config
