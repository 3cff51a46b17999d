#include "tivask_app/config/ui_section.h"

#include <gtest/gtest.h>

#include <map>

namespace tivask::config {
namespace {

Result<std::vector<SettingOverride>> overrides(std::string_view text) {
  toml::table doc = toml::parse(text);
  toml::table ui;
  if (const auto* node = doc.get("ui")) {
    auto checked = validate_ui_section(*node);
    if (!checked) return fail(checked.error());
    ui = *checked;
  }
  std::optional<ShaderTables> shaders;
  if (const auto* node = doc.get("shaders")) {
    auto checked = validate_shader_tables(*node);
    if (!checked) return fail(checked.error());
    shaders = *checked;
  }
  return shader_settings_overrides(ui, shaders, "/cfg");
}

std::map<std::string, std::string> as_map(const std::vector<SettingOverride>& list) {
  return {list.begin(), list.end()};
}

TEST(UiSection, ChecksEachKeyAgainstTheSettingsKeys) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"[ui]\nfoo = 1", "unknown UI setting: ui.foo"},
      {"[ui]\nsidebar_w = \"wide\"", "ui.sidebar_w requires a Number value"},
      {"[ui]\nsidebar_w = nan", "ui.sidebar_w requires a Number value"},
      {"[ui]\ntext_antialiasing = \"lcd\"", "ui.text_antialiasing must be one of: grayscale, subpixel, system"},
      {"[ui]\nsidebar_w = 1\nsidebar_width = 2", "use only ui.sidebar_width, not both sidebar width aliases"},
      {"[shaders.background]\npreset = \"wgsl\"", "unknown background shader preset"},
      {"[shaders.terminal]\nanimation = \"Focused\"", "shader animation must be off, focused or always"},
  };
  for (const auto& c : cases) {
    auto result = overrides(c.text);
    ASSERT_FALSE(result) << c.text;
    EXPECT_EQ(result.error().what(), c.error) << c.text;
  }
}

TEST(UiSection, OverridesInTheirOrderAndForms) {
  auto list = overrides(R"(
[ui]
sidebar_width = 260
tab_close_visible = true
text_antialiasing = "Subpixel"
background_image = "wall.png"
[shaders.background]
enabled = true
path = "bg.wgsl"
speed = 1.0
frame_rate = 30
parameter = 0.1
[shaders.terminal]
enabled = true
paths = ["a.glsl", "/abs/b.glsl"]
animation = " focused "
parameters = [1, 2.5, 0, 3]
)");
  ASSERT_TRUE(list) << list.error().what();
  EXPECT_EQ(list->front(), (SettingOverride{"background_image", "/cfg/wall.png"}));
  auto m = as_map(*list);
  EXPECT_EQ(m["sidebar_w"], "260");
  EXPECT_EQ(m["tab_close_visible"], "1");
  EXPECT_EQ(m["text_antialiasing"], "Subpixel");
  EXPECT_EQ(m["background_wgsl_enabled"], "true");
  EXPECT_EQ(m["background_effect_grain"], "false");
  EXPECT_EQ(m["background_wgsl_path"], "/cfg/bg.wgsl");
  EXPECT_EQ(m["background_shader_speed"], "1");
  EXPECT_EQ(m["background_shader_frame_rate"], "30");
  EXPECT_EQ(m["background_shader_parameter"], "0.1");
  EXPECT_EQ(m["terminal_effect_path"], "/cfg/a.glsl");
  EXPECT_EQ(m["terminal_effect_path_2"], "/abs/b.glsl");
  EXPECT_EQ(m["terminal_effect_path_8"], "");
  EXPECT_EQ(m["terminal_effect_animation"], " focused ");
  EXPECT_EQ(m["terminal_effect_parameter_2"], "2.5");
}

TEST(UiSection, BackgroundPresetSwitches) {
  struct Case {
    const char* text;
    const char* on;  // the switch that is "true", if any
  } cases[] = {
      {"[shaders.background]\nenabled = true\npreset = \"grain\"", "background_effect_grain"},
      {"[shaders.background]\nenabled = false\npreset = \"grain\"", nullptr},
      {"[shaders.background]\nenabled = true\npreset = \"liquid_silk\"", "background_effect_liquid_silk"},
  };
  for (const auto& c : cases) {
    auto list = overrides(c.text);
    ASSERT_TRUE(list) << c.text;
    for (const auto& [key, value] : *list) {
      if (key.starts_with("background_effect_") || key == "background_wgsl_enabled") {
        EXPECT_EQ(value, c.on != nullptr && key == c.on ? "true" : "false") << c.text << " " << key;
      }
    }
  }
}

TEST(UiSection, FloatTextsAreShortestRoundTrip) {
  EXPECT_EQ(float_setting_text(1.0f), "1");
  EXPECT_EQ(float_setting_text(0.1f), "0.1");
  EXPECT_EQ(float_setting_text(2.5f), "2.5");
}

}  // namespace
}  // namespace tivask::config
