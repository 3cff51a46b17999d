#include "tivask_config/setting_enums.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tivask_config/program.h"
#include "tivask_config/vi_motion.h"

namespace tivask::config {
namespace {

TEST(SettingEnums, AnyLetterCaseButNoSeparators) {
  toml::table t = toml::parse(
      "a = 'FULLSCREEN'\nb = 'full_screen'\nc = 0\nd = 'Frameless'\ne = 'alwaysontop'\nf = ' Block'\ng = 'simplefullscreen'");
  EXPECT_EQ(read_setting_enum<StartupModeSetting>(*t.get("a")), StartupModeSetting::Fullscreen);
  EXPECT_EQ(read_setting_enum<StartupModeSetting>(*t.get("b")).error().what(),
            "unknown variant `full_screen`, expected one of `Windowed`, `Maximized`, `Fullscreen`, `SimpleFullscreen`");
  EXPECT_EQ(read_setting_enum<DecorationsSetting>(*t.get("c")).error().what(),
            "invalid type: integer `0`, expected one of `Full`, `Transparent`, `Buttonless`, `None`");
  EXPECT_EQ(read_setting_enum<DecorationsSetting>(*t.get("d")).error().what(),
            "unknown variant `Frameless`, expected one of `Full`, `Transparent`, `Buttonless`, `None`");
  EXPECT_EQ(read_setting_enum<WindowLevelSetting>(*t.get("e")), WindowLevelSetting::AlwaysOnTop);
  EXPECT_FALSE(read_setting_enum<CursorShapeSetting>(*t.get("f")));
  EXPECT_EQ(read_setting_enum<StartupModeSetting>(*t.get("g")), StartupModeSetting::SimpleFullscreen);
}

TEST(SettingEnums, CursorStyleForms) {
  toml::table t = toml::parse(
      "a = 'beam'\nb = { shape = 'Underline', blinking = 'Always' }\nc = { shape = 'Block', blink = 'On' }\n"
      "d = { shape = 'Cube', blinking = 'On' }");
  EXPECT_EQ(read_cursor_style(*t.get("a")), (ConfigCursorStyle{CursorShapeSetting::Beam, std::nullopt}));
  EXPECT_EQ(read_cursor_style(*t.get("b")), (ConfigCursorStyle{CursorShapeSetting::Underline, CursorBlinkSetting::Always}));
  for (const char* key : {"c", "d"})
    EXPECT_EQ(read_cursor_style(*t.get(key)).error().what(),
              "data did not match any variant of untagged enum ConfigCursorStyle");
}

TEST(ViMotion, LowerCaseNamesInTableOrder) {
  EXPECT_EQ(vi_motion_from_str("firstoccupied"), ViMotion::FirstOccupied);
  EXPECT_EQ(static_cast<int>(*vi_motion_from_str("middle")), 8);
  EXPECT_EQ(static_cast<int>(*vi_motion_from_str("low")), 9);
  EXPECT_EQ(vi_motion_name(ViMotion::FirstOccupied), "FirstOccupied");
  for (const char* bad : {"word_left", "word-left", " up", "", "WordLeft"}) EXPECT_FALSE(vi_motion_from_str(bad)) << bad;
}

TEST(ProgramValue, TomlAndJsonForms) {
  toml::table t = toml::parse("a = ''\nb = { program = 'x' }\nc = { args = ['y'] }\nd = { program = 'x', env = 1 }\ne = 3");
  EXPECT_EQ(read_program(*t.get("a")), Program::just(""));
  EXPECT_EQ(read_program(*t.get("b")), Program::with("x", {}));
  for (const char* key : {"c", "d", "e"})
    EXPECT_EQ(read_program(*t.get(key)).error().what(), "data did not match any variant of untagged enum Program");
  EXPECT_EQ(program_to_json(Program::with("x", {})).dump(), R"({"program":"x","args":[]})");
  EXPECT_EQ(program_to_json(Program::just("sh")).dump(), R"("sh")");
  EXPECT_EQ(program_from_json(nlohmann::json::parse(R"({"program":"x","args":["-l"]})")), Program::with("x", {"-l"}));
  EXPECT_FALSE(program_from_json(nlohmann::json::parse(R"({"program":"x","args":[],"cwd":"/"})")));
}

}  // namespace
}  // namespace tivask::config
