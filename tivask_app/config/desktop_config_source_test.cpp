#include "tivask_app/config/desktop_config_source.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"
#include "tivask_app/config/desktop_settings.h"

namespace tivask::config {
namespace {

namespace fs = std::filesystem;
using tivask::testing::ScopedEnv;
using tivask::testing::TempDir;
using tivask::testing::write_file;

// An isolated account whose configuration directory is `dir`.
struct Account {
  TempDir dir;
  ScopedEnv home{"HOME", dir.path().string()};
  ScopedEnv xdg{"XDG_CONFIG_HOME", std::nullopt};
  ScopedEnv config_dir{"MIRVOL_CONFIG_DIR", dir.path().string()};
  ScopedEnv f1{"MIRVOL_CONFIG_FILE", std::nullopt};
  ScopedEnv f2{"TIVASK_CONFIG_FILE", std::nullopt};
  ScopedEnv d1{"MIRVOL_DESKTOP_CONFIG", std::nullopt};
  ScopedEnv d2{"TIVASK_DESKTOP_CONFIG", std::nullopt};
  DesktopConfigSlots slots;

  fs::path put(const std::string& name, const std::string& text) {
    write_file(dir / name, text);
    return dir / name;
  }
  std::optional<std::string> error() {
    ErrorSlot slot;
    slots.override_snapshot(slot);
    return slot;
  }
  toml::table table() {
    ErrorSlot slot;
    return slots.override_snapshot(slot).value();
  }
};

TEST(DesktopConfigSource, NoFileIsNoMessage) {
  Account a;
  EXPECT_EQ(load_desktop_config(std::nullopt, a.slots), StartupWindow{});
  EXPECT_EQ(a.error(), std::nullopt);
  EXPECT_TRUE(a.table().empty());
  EXPECT_EQ(load_toml_config(0, {}, {}, a.slots).config_error, std::nullopt);
}

TEST(DesktopConfigSource, UnsupportedExtensionBecomesTheUsersMessage) {
  Account a;
  EXPECT_EQ(load_desktop_config(fs::path("x.json"), a.slots), StartupWindow{});
  const std::string message = "unsupported configuration extension for x.json. (expected .luau, .lua, .toml, .yml, or .yaml)";
  EXPECT_EQ(a.error(), message);
  EXPECT_EQ(load_toml_config(0, {}, {}, a.slots).config_error, message);
}

TEST(DesktopConfigSource, TomlFileGivesItsTableWindowAndOverrides) {
  Account a;
  a.put("mirvol.toml",
        "[window]\ndimensions = { columns = 120, lines = 40 }\nposition = { x = 5, y = -6 }\n"
        "[font]\nsize = 14\n[ui]\nsidebar_width = 260\n");
  StartupWindow window = load_desktop_config(std::nullopt, a.slots);
  EXPECT_EQ(window.dimensions, (std::pair<std::uint64_t, std::uint64_t>{120, 40}));
  EXPECT_EQ(window.position, (WindowPosition{5, -6}));
  EXPECT_EQ(a.error(), std::nullopt);
  EXPECT_EQ(a.table()["font"]["size"].value<int>(), 14);
  EXPECT_EQ(a.slots.setting_overrides(), (std::vector<SettingOverride>{{"sidebar_w", "260"}}));
  EXPECT_NEAR(load_toml_config(0, {}, {}, a.slots).base_font_size, 14.0f * 4 / 3, 1e-4);
}

TEST(DesktopConfigSource, UnparsableImportEmptiesTheTable) {
  Account a;
  a.put("broken.toml", "x = = 1\n");
  a.put("mirvol.toml", "[general]\nimport = [\"broken.toml\"]\n[font]\nsize = 14\n");
  EXPECT_EQ(load_desktop_config(std::nullopt, a.slots), StartupWindow{});
  ASSERT_TRUE(a.error());
  EXPECT_TRUE(a.error()->starts_with("Failed to parse configuration " + (a.dir / "broken.toml").string()))
      << *a.error();
  EXPECT_TRUE(a.table().empty());
}

TEST(DesktopConfigSource, LuaConfigurationPublishesOnlyChangedSections) {
  struct Case {
    const char* script;
    std::vector<std::string> sections;
  } cases[] = {
      {"local c = require('mirvol').config_builder()\nc.font.size = 13\nreturn c", {"font"}},
      {"return {}", {}},
      {"return { mouse = { bindings = { { mouse = 'Middle', action = 'Copy' } } } }", {"mouse"}},
  };
  for (const auto& c : cases) {
    Account a;
    a.put("mirvol.lua", c.script);
    load_desktop_config(std::nullopt, a.slots);
    EXPECT_EQ(a.error(), std::nullopt) << c.script << ": " << a.error().value_or("");
    std::vector<std::string> keys;
    for (const auto& [key, value] : a.table()) keys.emplace_back(key.str());
    EXPECT_EQ(keys, c.sections) << c.script;
  }
  Account a;
  a.put("mirvol.lua", "local c = require('mirvol').config_builder()\nc.font.size = 13\nreturn c");
  load_desktop_config(std::nullopt, a.slots);
  toml::table font = *a.table()["font"].as_table();
  EXPECT_EQ(font.size(), 9u);
  EXPECT_EQ(font["size"].value<double>(), 13.0);
  EXPECT_EQ(font["normal"]["family"].value<std::string>(), "Maple Mono Normal NF CN");
  EXPECT_EQ(font["offset"]["y"].value<int>(), 4);
}

TEST(DesktopConfigSource, LuaBuilderRejectsAnUnknownKeyAtItsLine) {
  Account a;
  fs::path script = a.put("mirvol.lua", "local c = require('mirvol').config_builder()\nc.font.size = 13\nc.foo = 1\nreturn c");
  load_desktop_config(std::nullopt, a.slots);
  ASSERT_TRUE(a.error());
  EXPECT_NE(a.error()->find("Luau config error: "), std::string::npos) << *a.error();
  EXPECT_NE(a.error()->find(":3:"), std::string::npos) << *a.error();
  EXPECT_NE(a.error()->find("Unused config key: foo"), std::string::npos) << *a.error();
}

TEST(DesktopConfigSource, LuaTableIsCheckedStrictlyAndWholly) {
  Account a;
  a.put("mirvol.lua", "return { cursor = { thickness = 'thin' }, zeta = 1 }");
  load_desktop_config(std::nullopt, a.slots);
  ASSERT_TRUE(a.error());
  EXPECT_NE(a.error()->find("Config error: thickness: invalid type: string \"thin\", expected f32"), std::string::npos)
      << *a.error();
  EXPECT_NE(a.error()->find("Unused config key: zeta"), std::string::npos) << *a.error();
}

TEST(DesktopConfigSource, OneZeroDimensionConfiguresNoSize) {
  Account a;
  a.put("mirvol.toml", "[window]\ndimensions = { columns = 0, lines = 40 }\n");
  EXPECT_EQ(load_desktop_config(std::nullopt, a.slots).dimensions, std::nullopt);
}

}  // namespace
}  // namespace tivask::config
