#include "tivask_app/config/desktop_settings.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/env.h"
#include "tivask_app/config/config_discovery.h"
#include "tivask_app/i18n/catalogue.h"
#include "tivask_config/raw_config.h"
#include "tivask_settings/builtin_themes.h"

namespace tivask::config {
namespace {

namespace fs = std::filesystem;
using settings::RgbColor;

constexpr float kDimFactor = 0.66f;

constexpr ColorF from_hex(std::uint32_t rgb, float alpha = 1.0f) {
  return ColorF{static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

ColorF from_rgb(RgbColor c) { return ColorF{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f}; }

ColorF dimmed(ColorF c) { return ColorF{c.r * kDimFactor, c.g * kDimFactor, c.b * kDimFactor, c.a}; }

constexpr std::uint32_t kNormal[8] = {0x1a1d2e, 0xff6b81, 0x65e86e, 0xf5c84c, 0x38a8ff, 0xb48cff, 0x4fd6e0, 0xd6daea};
constexpr std::uint32_t kBright[8] = {0x8d94aa, 0xff8b9d, 0x86f090, 0xffda7a, 0x6cc0ff, 0xc9a8ff, 0x73e4ec, 0xf2f4fb};
constexpr std::uint32_t kDim[8] = {0x0f0f0f, 0x712b2b, 0x5f6f3a, 0xa17e4d, 0x456877, 0x704d68, 0x4d7770, 0x8e8e8e};
constexpr std::uint32_t kLight[16] = {0x24292f, 0xcf222e, 0x1a7f37, 0x9a6700, 0x0969da, 0x8250df, 0x1b7c83, 0x6e7781,
                                      0x57606a, 0xa40e26, 0x2da44e, 0xbf8700, 0x218bff, 0xa475f9, 0x3192aa, 0x8c959f};

TerminalPalette builtin_palette() {
  TerminalPalette p;
  p.foreground = from_hex(0xd6daea);
  p.background = from_hex(0x080a18);
  p.bright_foreground = p.foreground;
  p.dim_foreground = dimmed(p.foreground);
  p.cursor = from_hex(0x494d72);
  p.selection_background = from_hex(0x494d72, 0.6f);
  for (int i = 0; i < 8; ++i) {
    p.colors[i] = from_hex(kNormal[i]);
    p.colors[i + 8] = from_hex(kBright[i]);
    p.dim[i] = from_hex(kDim[i]);
  }
  return p;
}

void apply(ColorF& target, const std::optional<std::string>& text) {
  if (!text) return;
  if (auto c = parse_hex_color(*text)) target = from_hex(*c);
}

void apply_group(ColorF* slots, const std::optional<RawAnsi8>& group) {
  if (!group) return;
  const std::optional<std::string>* members[] = {&group->black, &group->red,     &group->green, &group->yellow,
                                                 &group->blue,  &group->magenta, &group->cyan,  &group->white};
  for (int i = 0; i < 8; ++i) apply(slots[i], *members[i]);
}

void apply_config_colors(TerminalPalette& p, const RawColors& colors) {
  if (const auto& primary = colors.primary) {
    apply(p.foreground, primary->foreground);
    apply(p.background, primary->background);
    p.bright_foreground = p.foreground;
    apply(p.bright_foreground, primary->bright_foreground);
    p.dim_foreground = dimmed(p.foreground);
    apply(p.dim_foreground, primary->dim_foreground);
  }
  if (colors.cursor) apply(p.cursor, colors.cursor->background);
  if (const auto& selection = colors.selection) {
    apply(p.selection_background, selection->background);
    if (selection->foreground)
      if (auto c = parse_hex_color(*selection->foreground)) p.selection_text = from_hex(*c);
  }
  apply_group(&p.colors[0], colors.normal);
  apply_group(&p.colors[8], colors.bright);
  if (colors.dim) {
    apply_group(&p.dim[0], colors.dim);
  } else {
    for (int i = 0; i < 8; ++i) p.dim[i] = dimmed(p.colors[i]);
  }
  if (colors.indexed_colors) {
    for (const auto& entry : *colors.indexed_colors) {
      if (!entry.index || !entry.color || *entry.index < 16 || *entry.index > 255) continue;
      if (auto c = parse_hex_color(*entry.color))
        p.indexed.push_back(IndexedColorF{static_cast<std::uint8_t>(*entry.index), from_hex(*c)});
    }
  }
}

void paint_sixteen(TerminalPalette& p, const auto& colors) {
  for (int i = 0; i < 16; ++i) p.colors[i] = from_rgb(colors[i]);
  for (int i = 0; i < 8; ++i) p.dim[i] = dimmed(p.colors[i]);
}

void set_foreground(TerminalPalette& p, ColorF foreground) {
  p.foreground = p.bright_foreground = foreground;
  p.dim_foreground = dimmed(foreground);
}

void paint_accents(TerminalPalette& p, const settings::TerminalAccentColors& accents) {
  if (accents.cursor) p.cursor = from_rgb(*accents.cursor);
  if (accents.selection_background) p.selection_background = from_rgb(*accents.selection_background);
  if (accents.selection_foreground) p.selection_text = from_rgb(*accents.selection_foreground);
}

void paint_theme(TerminalPalette& p, std::uint8_t builtin, const settings::SettingsRecord& record,
                 const settings::CustomTheme* custom) {
  auto foreground_or = [&](RgbColor theme_foreground) {
    return from_rgb(record.theme_foreground.value_or(theme_foreground));
  };
  if (custom != nullptr) {
    p.background = from_rgb(custom->terminal.background);
    set_foreground(p, foreground_or(custom->terminal.foreground));
    paint_accents(p, custom->terminal);
    paint_sixteen(p, custom->terminal.palette);
    return;
  }
  const settings::BuiltinThemePalette theme = settings::builtin_theme_palette(builtin);
  p.background = from_rgb(theme.background);
  if (const auto& own = theme.explicit_colors) {
    set_foreground(p, foreground_or(own->foreground));
    paint_sixteen(p, own->ansi);
    paint_accents(p, *own);
  } else if (theme.appearance == settings::ThemeAppearance::light) {
    set_foreground(p, foreground_or(RgbColor::from_hex(0x24292f)));
    std::array<RgbColor, 16> light;
    for (int i = 0; i < 16; ++i) light[i] = RgbColor::from_hex(kLight[i]);
    paint_sixteen(p, light);
  }
}

settings::UiLanguage interface_language(const settings::SettingsRecord& record) {
  if (record.language) return *record.language;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (auto tag = env_nonempty(name))
      if (auto language = settings::parse_ui_language(*tag)) return *language;
  return settings::UiLanguage::en_us;
}

// The table when nothing was published: the desktop variable's file when it
// exists, else the first mirvol.toml or tivask.toml of the search.
toml::table read_unpublished_table(ErrorSlot& error, i18n::UiLanguage language) {
  std::optional<fs::path> path;
  auto named = env_nonempty(kDesktopConfigVar);
  if (!named) named = env_nonempty(kDesktopConfigLegacyVar);
  if (named) {
    std::error_code ec;
    if (fs::exists(*named, ec)) path = fs::path(*named);
  } else {
    path = find_config_module();
  }
  if (!path) return {};
  return read_config_with_imports(*path, error, language);
}

}  // namespace

Settings load_toml_config(std::uint8_t builtin_theme, const settings::SettingsRecord& record, const ActiveTheme& theme,
                          const DesktopConfigSlots& slots) {
  Settings s;
  ErrorSlot error = theme.error;
  const settings::CustomTheme* custom = theme.custom.get();
  s.language = interface_language(record);
  const auto language = s.language;

  std::optional<toml::table> table = slots.override_snapshot(error);
  if (!table) table = read_unpublished_table(error, language);
  RawConfig config;
  if (auto fields = deserialize_config_root(*table)) {
    config = std::move(*fields);
  } else if (!error) {
    error = fmt::format("{}: {}",
                        i18n::translate_text(language, "mirvol.toml 字段解析失败", "Failed to parse mirvol.toml fields"),
                        fields.error().what());
  }
  s.config_error = std::move(error);

  // Fonts.
  auto config_family = [](const std::optional<RawFontDesc>& face) -> std::optional<std::string> {
    return face ? face->family : std::nullopt;
  };
  if (record.font_family) {
    s.font_family = *record.font_family;
  } else if (custom && custom->font_family) {
    s.font_family = *custom->font_family;
  } else {
    s.font_family = config_family(config.font.normal).value_or(std::string(kDefaultFontFamily));
  }
  s.bold_family = config_family(config.font.bold).value_or(s.font_family);
  s.italic_family = config_family(config.font.italic).value_or(s.font_family);
  s.bold_italic_family = config_family(config.font.bold_italic).value_or(s.font_family);
  if (custom && custom->font_size) {
    s.base_font_size = std::clamp(*custom->font_size, 4.0f, 96.0f);
  } else {
    s.base_font_size = std::clamp(config.font.size.value_or(11.25f), 4.0f, 96.0f) * 4.0f / 3.0f;
  }
  s.font_size = record.font_size.value_or(s.base_font_size);
  s.ui_font_family = record.ui_font_family;
  s.ui_font_size = record.ui_font_size.value_or(s.base_font_size);
  if (custom && custom->line_height) s.line_height = std::clamp(*custom->line_height, 0.5f, 3.0f);
  if (config.font.offset) s.cell_offset = CellOffset{float(config.font.offset->x), float(config.font.offset->y)};
  if (record.font_family_cjk) s.cjk_fallback = FallbackFaces{*record.font_family_cjk};

  // Palette: configuration over the built-in one, then the theme, then the settings background.
  s.palette = builtin_palette();
  apply_config_colors(s.palette, config.colors);
  paint_theme(s.palette, builtin_theme, record, custom);
  if (!record.follow_system_theme && record.background) s.palette.background = from_rgb(*record.background);

  // Window look.
  if (record.opacity_given) {
    s.opacity = std::clamp(record.opacity, 0.0f, 1.0f);
  } else if (custom && custom->opacity) {
    s.opacity = *custom->opacity;
  } else {
    s.opacity = record.opacity;
  }
  if (record.blur_given || !custom || !custom->blur) {
    s.blur = record.blur;
  } else {
    s.blur = *custom->blur ? custom->material.value_or(settings::Backdrop::mica) : settings::Backdrop::none;
  }
  switch (record.ligatures) {
    case settings::LigaturesMode::on: s.ligatures = true; break;
    case settings::LigaturesMode::off: s.ligatures = false; break;
    case settings::LigaturesMode::theme: s.ligatures = custom ? custom->ligatures : true; break;
  }
  s.cursor_shape = record.cursor_shape ? record.cursor_shape : (custom ? custom->cursor_shape : std::nullopt);

  PaneCards cards;
  if (custom) cards = PaneCards{custom->radius, custom->gutter, custom->divider_width, custom->shadow};
  if (record.pane_card_radius) cards.radius = *record.pane_card_radius;
  if (cards.radius > 0) {
    if (record.pane_card_gutter) cards.gutter = *record.pane_card_gutter;
    if (record.pane_card_shadow) cards.shadow = *record.pane_card_shadow;
    cards.divider_width = 0;
  } else {
    if (record.pane_card_divider) cards.divider_width = *record.pane_card_divider;
    cards.gutter = 0;
    cards.shadow = false;
  }
  s.pane_cards = cards;

  if (record.focus_follows_mouse) {
    s.focus_follows_mouse = *record.focus_follows_mouse;
  } else {
    s.focus_follows_mouse = config.mouse.focus_follows_mouse.value_or(false);
  }

  s.theme = theme.custom ? theme.custom : std::make_shared<const settings::CustomTheme>(settings::builtin_theme(builtin_theme));
  s.record = record;
  return s;
}

}  // namespace tivask::config
