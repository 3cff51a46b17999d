#include "tivask_settings/builtin_themes.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tivask_settings/theme_colors.h"

namespace tivask::settings {
namespace {

std::string opt_hex(const std::optional<RgbColor>& color) { return color ? to_hex(*color) : "none"; }

TEST(BuiltinThemes, NamesAreExactWithTwoAliases) {
  const std::vector<std::pair<std::string, std::optional<std::uint8_t>>> cases = {
      {"Tivask", 0},   {"Nord", 7},        {"nord", std::nullopt}, {" Nord", std::nullopt},
      {"Paper", 9},    {"WarmSand", 9},    {"GlassLight", 18},     {"SlateLight", 18},
      {"GlassDark", 19}, {"", std::nullopt},
  };
  for (const auto& [name, id] : cases) EXPECT_EQ(builtin_theme_id_from_name(name), id) << name;
  EXPECT_EQ(builtin_theme(18).name, "SlateLight");
  EXPECT_EQ(builtin_theme(9).name, "WarmSand");
}

TEST(BuiltinThemes, EveryRecordValidatesAndMatchesItsAppearance) {
  for (std::uint8_t id = 0; id < kBuiltinThemeCount; ++id) {
    const CustomTheme theme = builtin_theme(id);
    EXPECT_EQ(theme.validate(), std::nullopt) << int(id);
    EXPECT_EQ(builtin_theme_id_from_name(theme.name), id);
    EXPECT_EQ(theme.builtin, id);
    EXPECT_FALSE(theme.derive);
    EXPECT_EQ(theme.dark, builtin_theme_palette(id).appearance == ThemeAppearance::dark) << int(id);
    EXPECT_EQ(theme.ui, builtin_theme_identity(id).ui);
    EXPECT_TRUE(theme.ligatures);
    EXPECT_EQ(theme.divider_width, 1.0f);
  }
}

// background, foreground, cursor, cursor text, cursor stroke, selection foreground, selection background
TEST(BuiltinThemes, TerminalColoursExplicitOrDerived) {
  const std::vector<std::pair<std::uint8_t, std::string>> expected = {
      {0, "0f111a cdd6f4 b4befe 0f111a b4befe cdd6f4 181825"},
      {1, "ffffff 24292f none none none none none"},
      {2, "1a1c24 e5e9f0 88c0d0 1a1c24 88c0d0 e5e9f0 2e3440"},
      {3, "ffffff 24292f none none none none none"},
      {4, "171717 e5e9f0 88c0d0 171717 88c0d0 e5e9f0 2e3440"},
      {5, "ffffff 24292f none none none none none"},
      {6, "1e211e dfeee7 8bcbb3 1e211e 8bcbb3 dfeee7 192a26"},
      {7, "2e3440 f1f6ff e5e9f0 2e3440 88c0d0 2e3440 e5e9f0"},
      {8, "eceff4 2e3440 4c6a87 eceff4 4c6a87 2e3440 e5e9f0"},
      {9, "fdfdfc 2f2e2b none none none none none"},
      {10, "f9fbff 26384a 306592 f9fbff 306592 26384a eaf0f6"},
      {11, "202e3b e0eaf3 91bcdf 202e3b 91bcdf e0eaf3 18232e"},
      {12, "f8fcf9 263c33 28745e f8fcf9 28745e 263c33 eaf2ee"},
      {13, "213730 dfeee7 8bcbb3 213730 8bcbb3 dfeee7 192a26"},
      {14, "1e1e2e cdd6f4 b4befe 1e1e2e b4befe cdd6f4 181825"},
      {15, "eff1f5 4c4f69 7287fd eff1f5 7287fd 4c4f69 e6e9ef"},
      {16, "303446 c6d0f5 babbf1 303446 babbf1 c6d0f5 292c3c"},
      {17, "24273a cad3f5 b7bdf8 24273a b7bdf8 cad3f5 1e2030"},
      {18, "ffffff 0f172a 6366f1 ffffff 6366f1 0f172a f8fafc"},
      {19, "40434b f7f8ff bbc9ed 40434b bbc9ed f7f8ff 444445"},
  };
  for (const auto& [id, row] : expected) {
    const auto& t = builtin_theme(id).terminal;
    std::ostringstream got;
    got << to_hex(t.background) << ' ' << to_hex(t.foreground) << ' ' << opt_hex(t.cursor) << ' '
        << opt_hex(t.cursor_text) << ' ' << opt_hex(t.cursor_stroke) << ' ' << opt_hex(t.selection_foreground) << ' '
        << opt_hex(t.selection_background);
    EXPECT_EQ(got.str(), row) << "scheme " << int(id);
  }
}

TEST(BuiltinThemes, AnsiColoursOfDerivedAndFixedSchemes) {
  std::string dark, light, shared_a, shared_b;
  for (int i = 0; i < 16; ++i) {
    dark += to_hex(builtin_theme(2).terminal.palette[i]) + " ";
    light += to_hex(builtin_theme(3).terminal.palette[i]) + " ";
  }
  EXPECT_EQ(dark,
            "2e3440 bf616a a3be8c ebcb8b 81a1c1 b48ead 88c0d0 e5e9f0 "
            "657286 bf616a a3be8c ebcb8b 81a1c1 b48ead 88c0d0 e5e9f0 ");
  EXPECT_EQ(light,
            "24292f cf222e 1a7f37 9a6700 0969da 8250df 1b7c83 6e7781 "
            "57606a a40e26 2da44e bf8700 218bff a475f9 3192aa 8c959f ");
  EXPECT_EQ(builtin_theme(10).terminal.palette, builtin_theme(12).terminal.palette);
  EXPECT_EQ(to_hex(builtin_theme(7).terminal.palette[14]), "8fbcbb");
  EXPECT_EQ(to_hex(builtin_theme(19).terminal.palette[15]), "ffffff");
}

TEST(BuiltinThemes, SharedInterfaceColoursDifferentTerminals) {
  EXPECT_EQ(builtin_theme(2).ui, builtin_theme(4).ui);
  EXPECT_EQ(builtin_theme(2).ui, builtin_theme(7).ui);
  EXPECT_EQ(to_hex(builtin_theme(2).terminal.background), "1a1c24");
  EXPECT_EQ(to_hex(builtin_theme(4).terminal.background), "171717");
  EXPECT_EQ(to_hex(builtin_theme(7).terminal.background), "2e3440");
  EXPECT_EQ(to_hex(builtin_theme(19).ui.selected), "ffffff15");
  EXPECT_EQ(builtin_theme_identity(0).magenta, RgbColor::from_hex(0xcba6f7));
}

TEST(ThemeColors, StandardPaletteExtension) {
  const auto& palette = builtin_theme(7).terminal.palette;
  EXPECT_EQ(to_hex(palette[16]), "000000");
  EXPECT_EQ(to_hex(palette[17]), "00005f");
  EXPECT_EQ(to_hex(palette[196]), "ff0000");
  EXPECT_EQ(to_hex(palette[231]), "ffffff");
  EXPECT_EQ(to_hex(palette[232]), "080808");
  EXPECT_EQ(to_hex(palette[255]), "eeeeee");
}

TEST(ThemeColors, EnsureMinContrast) {
  const RgbColor white{255, 255, 255};
  const RgbColor black{0, 0, 0};
  const RgbColor on_white = ensure_min_contrast(white, white);
  EXPECT_NE(on_white, white);
  EXPECT_EQ(on_white.r, on_white.g);
  EXPECT_EQ(on_white.g, on_white.b);
  EXPECT_GE(contrast_ratio(white, on_white), 4.5);
  // The first step that reaches 4.5: one step lighter would not.
  const RgbColor lighter{static_cast<std::uint8_t>(on_white.r + 1), static_cast<std::uint8_t>(on_white.r + 1),
                         static_cast<std::uint8_t>(on_white.r + 1)};
  EXPECT_LT(contrast_ratio(white, lighter), 4.5);

  const RgbColor on_black = ensure_min_contrast(black, black);
  EXPECT_GT(on_black.r, 0);
  EXPECT_GE(contrast_ratio(black, on_black), 4.5);

  const RgbColor readable = RgbColor::from_hex(0x24292f);
  EXPECT_EQ(ensure_min_contrast(white, readable), readable);
}

TEST(ThemeColors, MixLuminanceAndDerivedUi) {
  EXPECT_EQ(mix_color({0, 0, 0}, {255, 255, 255}, 0.06f), (RgbColor{15, 15, 15}));
  EXPECT_EQ(mix_color({0, 0, 0}, {255, 255, 255}, 0.5f), (RgbColor{128, 128, 128}));  // 127.5 rounds up
  EXPECT_EQ(mix_color({10, 20, 30}, {0, 0, 0}, 2.0f), (RgbColor{0, 0, 0}));           // clamped
  EXPECT_DOUBLE_EQ(relative_luminance({255, 255, 255}), 1.0);
  EXPECT_DOUBLE_EQ(relative_luminance({0, 0, 0}), 0.0);
  EXPECT_NEAR(contrast_ratio({255, 255, 255}, {0, 0, 0}), 21.0, 1e-9);

  TerminalColors terminal = builtin_theme(1).terminal;  // light: no cursor or selection colours
  terminal.background = RgbColor{0, 0, 0};
  const UiColors dark = derive_ui_colors(terminal, true);
  EXPECT_EQ(to_hex(dark.sidebar), "0f0f0f");
  EXPECT_EQ(dark.accent, terminal.palette[14]);
  EXPECT_EQ(dark.border, RgbaColor::opaque(terminal.palette[8]));
  EXPECT_EQ(dark.selected, RgbaColor::opaque(mix_color(terminal.background, terminal.foreground, 0.18f)));
  EXPECT_EQ(dark.danger, terminal.palette[9]);

  terminal.cursor_stroke = RgbColor{1, 2, 3};
  EXPECT_EQ(derive_ui_colors(terminal, false).accent, (RgbColor{1, 2, 3}));
  terminal.cursor = RgbColor{4, 5, 6};
  terminal.selection_background = RgbColor{7, 8, 9};
  const UiColors light = derive_ui_colors(terminal, false);
  EXPECT_EQ(light.accent, (RgbColor{4, 5, 6}));
  EXPECT_EQ(light.selected, (RgbaColor{7, 8, 9, 255}));
  EXPECT_EQ(to_hex(light.sidebar), "000000");
}

}  // namespace
}  // namespace tivask::settings
