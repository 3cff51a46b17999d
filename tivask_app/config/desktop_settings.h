#pragma once
// The desktop `Settings`: what windows, panes and the renderer read about
// fonts, colours and the window's look, assembled per field from the settings
// file, then the active theme, then the configuration file's `font`,
// `colors` and `mouse` tables, then built-in defaults. Failures never stop
// the assembly; the first one becomes `config_error`.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tivask_app/config/desktop_config_slots.h"
#include "tivask_settings/custom_theme.h"
#include "tivask_settings/settings_record.h"

namespace tivask::config {

// A colour with four components in 0..1.
struct ColorF {
  float r = 0, g = 0, b = 0, a = 1;
  bool operator==(const ColorF&) const = default;
};

struct IndexedColorF {
  std::uint8_t index = 16;
  ColorF color;
  bool operator==(const IndexedColorF&) const = default;
};

struct TerminalPalette {
  ColorF foreground, background, bright_foreground, dim_foreground, cursor, selection_background;
  std::optional<ColorF> selection_text;
  std::array<ColorF, 16> colors{};  // normal 0-7, bright 8-15
  std::array<ColorF, 8> dim{};
  std::vector<IndexedColorF> indexed;
  bool operator==(const TerminalPalette&) const = default;
};

struct CellOffset {
  float x = 0, y = 4;
  bool operator==(const CellOffset&) const = default;
};

struct PaneCards {
  float radius = 0, gutter = 0, divider_width = 1;
  bool shadow = false;
  bool operator==(const PaneCards&) const = default;
};

// A face set of one family: regular, bold, italic and bold italic.
struct FallbackFaces {
  std::string family;
  struct Face {
    std::uint16_t weight;
    bool italic;
  };
  static constexpr Face faces[] = {{400, false}, {700, false}, {400, true}, {700, true}};
};

inline constexpr std::string_view kDefaultFontFamily = "Maple Mono Normal NF CN";

struct Settings {
  std::optional<std::string> config_error;
  settings::UiLanguage language = settings::UiLanguage::en_us;

  std::string font_family, bold_family, italic_family, bold_italic_family;
  float font_size = 15, base_font_size = 15;  // pixels
  std::optional<float> line_height;
  CellOffset cell_offset;
  std::optional<FallbackFaces> cjk_fallback;
  std::optional<std::string> ui_font_family;
  float ui_font_size = 15;

  TerminalPalette palette;

  float opacity = 1;
  settings::Backdrop blur = settings::Backdrop::none;
  bool ligatures = true;
  std::optional<settings::CursorShape> cursor_shape;  // none: the renderer's default
  PaneCards pane_cards;
  bool focus_follows_mouse = false;

  std::shared_ptr<const settings::CustomTheme> theme;  // the active theme record
  settings::SettingsRecord record;                     // the switches copied unchanged
};

// The active theme as the theme loader found it: the custom theme the
// settings name, or none, and its load failure.
struct ActiveTheme {
  std::shared_ptr<const settings::CustomTheme> custom;
  std::optional<std::string> error;
};

// `builtin_theme` is the effective built-in scheme id. Reads the table from
// `slots` when it was published, else the TOML configuration file itself.
Settings load_toml_config(std::uint8_t builtin_theme, const settings::SettingsRecord& record, const ActiveTheme& theme,
                          const DesktopConfigSlots& slots = process_desktop_config());

}  // namespace tivask::config
