#include "tivask_app/config/desktop_settings.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"
#include "tivask_settings/builtin_themes.h"

namespace tivask::config {
namespace {

using tivask::testing::ScopedEnv;
using tivask::testing::TempDir;

constexpr std::uint8_t kDarkProgramPalette = 0;  // a dark scheme that keeps the configuration palette

ColorF hex(std::uint32_t rgb) {
  return ColorF{((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1.0f};
}

void expect_color(ColorF actual, ColorF expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-4) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-4) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-4) << what;
}

// Assembles from a published configuration table.
Settings assemble(std::string_view config, const settings::SettingsRecord& record = {},
                  const ActiveTheme& theme = {}, std::optional<std::string> load_error = std::nullopt,
                  std::uint8_t builtin = kDarkProgramPalette) {
  DesktopConfigSlots slots;
  slots.publish_override(DesktopConfigOverride{std::move(load_error), toml::parse(config)});
  return load_toml_config(builtin, record, theme, slots);
}

TEST(DesktopSettings, NoConfigurationGivesTheDefaults) {
  TempDir home;
  ScopedEnv h("HOME", home.path().string());
  ScopedEnv x("XDG_CONFIG_HOME", std::nullopt);
  ScopedEnv d("MIRVOL_CONFIG_DIR", (home / "cfg").string());
  ScopedEnv v("MIRVOL_DESKTOP_CONFIG", std::nullopt);
  DesktopConfigSlots unpublished;
  Settings s = load_toml_config(kDarkProgramPalette, {}, {}, unpublished);
  EXPECT_EQ(s.config_error, std::nullopt);
  EXPECT_EQ(s.font_family, "Maple Mono Normal NF CN");
  EXPECT_EQ(s.bold_family, s.font_family);
  EXPECT_FLOAT_EQ(s.base_font_size, 15.0f);
  EXPECT_FLOAT_EQ(s.font_size, 15.0f);
  EXPECT_EQ(s.cell_offset, (CellOffset{0, 4}));
  expect_color(s.palette.foreground, hex(0xd6daea), "foreground");
  expect_color(s.palette.dim_foreground, ColorF{0xd6 / 255.0f * 0.66f, 0xda / 255.0f * 0.66f, 0xea / 255.0f * 0.66f, 1},
               "dim foreground");
  expect_color(s.palette.colors[1], hex(0xff6b81), "red");
  expect_color(s.palette.dim[1], ColorF{1.0f * 0.66f, 0x6b / 255.0f * 0.66f, 0x81 / 255.0f * 0.66f, 1}, "dim red");
  expect_color(s.palette.selection_background, ColorF{0x49 / 255.0f, 0x4d / 255.0f, 0x72 / 255.0f, 0.6f}, "selection");
  expect_color(s.palette.background, [] {
    auto b = settings::builtin_theme_palette(kDarkProgramPalette).background;
    return ColorF{b.r / 255.0f, b.g / 255.0f, b.b / 255.0f, 1};
  }(), "theme background");
  EXPECT_EQ(s.pane_cards, (PaneCards{0, 0, 1, false}));
  EXPECT_TRUE(s.ligatures);
  EXPECT_FALSE(s.focus_follows_mouse);
  ASSERT_NE(s.theme, nullptr);
}

TEST(DesktopSettings, FontsComeFromSettingsThemeThenConfiguration) {
  settings::SettingsRecord record;
  Settings s = assemble("[font]\nsize = 2\noffset = { x = 1, y = 2 }\n[font.normal]\nfamily = \"Consolas\"\n"
                        "[font.bold]\nfamily = \"Heavy\"\n",
                        record);
  EXPECT_EQ(s.font_family, "Consolas");
  EXPECT_EQ(s.bold_family, "Heavy");
  EXPECT_EQ(s.italic_family, "Consolas");
  EXPECT_NEAR(s.base_font_size, 5.3333f, 1e-3);
  EXPECT_EQ(s.cell_offset, (CellOffset{1, 2}));

  record.font_family = "Iosevka";
  record.font_size = 20;
  record.font_family_cjk = "Noto Sans CJK";
  s = assemble("[font.normal]\nfamily = \"Consolas\"\n[font.bold]\nfamily = \"Heavy\"\n", record);
  EXPECT_EQ(s.font_family, "Iosevka");
  EXPECT_EQ(s.bold_family, "Heavy");
  EXPECT_FLOAT_EQ(s.font_size, 20.0f);
  EXPECT_FLOAT_EQ(s.base_font_size, 15.0f);
  ASSERT_TRUE(s.cjk_fallback);
  EXPECT_EQ(s.cjk_fallback->family, "Noto Sans CJK");

  auto theme = std::make_shared<settings::CustomTheme>(settings::builtin_theme(7));
  theme->font_family = "ThemeFont";
  theme->font_size = 200;
  theme->line_height = 9;
  record = {};
  s = assemble("", record, ActiveTheme{theme, std::nullopt});
  EXPECT_EQ(s.font_family, "ThemeFont");
  EXPECT_FLOAT_EQ(s.base_font_size, 96.0f);
  EXPECT_EQ(s.line_height, 3.0f);
}

TEST(DesktopSettings, ConfigurationPalette) {
  Settings s = assemble(R"(
[colors.primary]
foreground = "#ffffff"
background = "not a colour"
[colors.normal]
red = "#ff0000"
[colors.selection]
foreground = "#010203"
[[colors.indexed_colors]]
index = 7
color = "#00ff00"
[[colors.indexed_colors]]
index = 200
color = "#0000ff"
)");
  EXPECT_EQ(s.config_error, std::nullopt);
  expect_color(s.palette.foreground, hex(0xffffff), "foreground");
  expect_color(s.palette.bright_foreground, hex(0xffffff), "bright foreground follows");
  expect_color(s.palette.dim[1], ColorF{0.66f, 0, 0, 1}, "dim red from the new red");
  ASSERT_TRUE(s.palette.selection_text);
  expect_color(*s.palette.selection_text, hex(0x010203), "selection text");
  ASSERT_EQ(s.palette.indexed.size(), 1u);
  EXPECT_EQ(s.palette.indexed[0].index, 200);

  s = assemble("[colors.dim]\nred = \"#123456\"\n");
  expect_color(s.palette.dim[1], hex(0x123456), "given dim red");
  expect_color(s.palette.dim[0], hex(0x0f0f0f), "built-in dim black");
}

TEST(DesktopSettings, ThemeAndSettingsPaintOverTheConfiguration) {
  settings::SettingsRecord record;
  record.background = settings::RgbColor::from_hex(0x102030);
  Settings s = assemble("[colors.normal]\nred = \"#ff0000\"\n", record, {}, std::nullopt, 1 /* a light scheme */);
  expect_color(s.palette.colors[1], hex(0xcf222e), "fixed light palette");
  expect_color(s.palette.foreground, hex(0x24292f), "light foreground");
  expect_color(s.palette.background, hex(0x102030), "settings background");

  record.follow_system_theme = true;
  s = assemble("", record, {}, std::nullopt, 1);
  auto b = settings::builtin_theme_palette(1).background;
  expect_color(s.palette.background, ColorF{b.r / 255.0f, b.g / 255.0f, b.b / 255.0f, 1}, "theme background stays");

  auto theme = std::make_shared<settings::CustomTheme>(settings::builtin_theme(7));
  record = {};
  record.theme_foreground = settings::RgbColor::from_hex(0xabcdef);
  s = assemble("[colors.normal]\nred = \"#ff0000\"\n", record, ActiveTheme{theme, std::nullopt});
  expect_color(s.palette.foreground, hex(0xabcdef), "theme foreground setting");
  expect_color(s.palette.colors[1], ColorF{theme->terminal.palette[1].r / 255.0f, theme->terminal.palette[1].g / 255.0f,
                                           theme->terminal.palette[1].b / 255.0f, 1},
               "custom theme colours");
}

TEST(DesktopSettings, WindowLookAndCards) {
  settings::SettingsRecord record;
  record.opacity = 2;
  record.opacity_given = true;
  record.pane_card_radius = 12;
  EXPECT_FLOAT_EQ(assemble("", record).opacity, 1.0f);
  EXPECT_EQ(assemble("", record).pane_cards, (PaneCards{12, 0, 0, false}));

  auto theme = std::make_shared<settings::CustomTheme>(settings::builtin_theme(7));
  theme->radius = 8;
  theme->gutter = 6;
  theme->shadow = true;
  theme->opacity = 0.5f;
  theme->ligatures = false;
  record = {};
  record.ligatures = settings::LigaturesMode::theme;
  Settings s = assemble("[mouse]\nfocus_follows_mouse = true\n", record, ActiveTheme{theme, std::nullopt});
  EXPECT_EQ(s.pane_cards, (PaneCards{8, 6, 0, true}));
  EXPECT_FLOAT_EQ(s.opacity, 0.5f);
  EXPECT_FALSE(s.ligatures);
  EXPECT_TRUE(s.focus_follows_mouse);
  record.focus_follows_mouse = false;
  EXPECT_FALSE(assemble("[mouse]\nfocus_follows_mouse = true\n", record).focus_follows_mouse);
}

TEST(DesktopSettings, FirstFailureBecomesTheConfigError) {
  EXPECT_EQ(assemble("", {}, {}, "parse failed").config_error, "parse failed");
  EXPECT_EQ(assemble("", {}, ActiveTheme{nullptr, "theme failed"}, "parse failed").config_error, "theme failed");
  settings::SettingsRecord record;
  record.language = settings::UiLanguage::en_us;
  Settings s = assemble("[font]\nsize = \"big\"\n", record);
  ASSERT_TRUE(s.config_error);
  EXPECT_TRUE(s.config_error->starts_with("Failed to parse mirvol.toml fields: ")) << *s.config_error;
  EXPECT_FLOAT_EQ(s.base_font_size, 15.0f);
}

}  // namespace
}  // namespace tivask::config
