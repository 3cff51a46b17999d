#include "tivask_app/config/cursor_section.h"

#include <gtest/gtest.h>

#include "tivask_app/config/sections_test_support.h"

namespace tivask::config {
namespace {

using testing::read_section;

TEST(CursorSection, ValuesAndFallbacks) {
  struct Case {
    const char* text;
    CursorSection expected;
    std::vector<std::string> messages;
  };
  auto with = [](auto change) {
    CursorSection s;
    change(s);
    return s;
  };
  const Case cases[] = {
      {"s = {}", CursorSection{}, {}},
      {"s = { thickness = 1.5 }", with([](auto& s) { s.thickness = 1.0f; }), {}},
      {"s = { thickness = -3 }", with([](auto& s) { s.thickness = 0.0f; }), {}},
      {"s = { style = \"BEAM\" }", with([](auto& s) { s.style.shape = CursorShapeSetting::Beam; }), {}},
      {"s = { style = \"bar\" }", CursorSection{},
       {"Config error: style: data did not match any variant of untagged enum ConfigCursorStyle"}},
      {"s = { vi_mode_style = \"None\" }", CursorSection{}, {}},
      {"s = { vi_mode_style = \"Underline\" }",
       with([](auto& s) { s.vi_mode_style = ConfigCursorStyle{CursorShapeSetting::Underline, std::nullopt}; }),
       {}},
      {"s = { blink_interval = -1, blink_timeout = 256 }", CursorSection{},
       {"Config error: blink_interval: invalid value: integer `-1`, expected u64",
        "Config error: blink_timeout: invalid value: integer `256`, expected u8"}},
      {"s = { blink-interval = 10 }", CursorSection{}, {"Unused config key: blink-interval"}},
  };
  for (const auto& c : cases) {
    auto [section, messages] = read_section(read_cursor_section, c.text);
    EXPECT_EQ(section, c.expected) << c.text;
    EXPECT_EQ(messages, c.messages) << c.text;
  }
}

}  // namespace
}  // namespace tivask::config
