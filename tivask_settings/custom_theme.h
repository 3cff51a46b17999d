#pragma once
// The resolved theme record: what built-in schemes produce and what the theme
// library, editor and pages edit. validate() judges a record, never changes it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tivask_settings/rgb_color.h"
#include "tivask_settings/settings_values.h"

namespace tivask::settings {

// The optional cursor and selection colours of a terminal colour set.
struct TerminalAccentColors {
  std::optional<RgbColor> cursor;
  std::optional<RgbColor> cursor_text;
  std::optional<RgbColor> cursor_stroke;
  std::optional<RgbColor> selection_foreground;
  std::optional<RgbColor> selection_background;

  friend bool operator==(const TerminalAccentColors&, const TerminalAccentColors&) = default;
};

// Terminal colours of a theme.
struct TerminalColors : TerminalAccentColors {
  RgbColor background;
  RgbColor foreground;
  // 16 theme colours, then the 240 standard extension colours.
  std::array<RgbColor, 256> palette{};

  friend bool operator==(const TerminalColors&, const TerminalColors&) = default;
};

// The twelve interface colours.
struct UiColors {
  RgbColor sidebar;
  RgbColor background;
  RgbColor foreground;
  RgbColor muted;
  RgbColor accent;
  RgbaColor selected;
  RgbaColor border;
  RgbColor frame;
  RgbColor danger;
  RgbColor success;
  RgbColor warning;
  RgbColor info;

  friend bool operator==(const UiColors&, const UiColors&) = default;
};

// The failing rule of CustomTheme::validate, in variant order.
enum class CustomThemeError {
  name_empty,
  name_too_long,
  name_control_char,
  font_family_invalid,
  font_size_out_of_range,
  line_height_out_of_range,
  letter_spacing_out_of_range,
  font_weight_out_of_range,
  ui_font_family_invalid,
  ui_font_size_out_of_range,
  card_radius_out_of_range,
  card_gutter_out_of_range,
  card_divider_out_of_range,
  padding_x_out_of_range,
  padding_y_out_of_range,
  opacity_out_of_range,
  background_image_opacity_out_of_range,
  effect_text_control_char,
};

std::string_view custom_theme_error_text(CustomThemeError error);

struct CustomTheme {
  std::string name;

  std::optional<std::string> font_family;
  std::optional<std::string> ui_font_family;
  std::optional<float> font_size;
  std::optional<float> line_height;
  std::optional<float> letter_spacing;
  std::optional<float> ui_font_size;
  std::optional<std::uint16_t> font_weight;
  bool ligatures = true;

  std::optional<std::string> background_image;
  std::optional<std::string> background_image_fit;
  std::optional<std::string> background_image_alignment;
  std::optional<float> opacity;
  std::optional<float> background_image_opacity;
  std::optional<bool> blur;
  std::optional<Backdrop> material;
  std::optional<CursorShape> cursor_shape;
  std::optional<BackgroundMediaKind> background_media_kind;
  std::optional<bool> background_image_cover_chrome;

  std::optional<float> padding_x;
  std::optional<float> padding_y;
  float radius = 0;
  float gutter = 0;
  float divider_width = 1;
  bool shadow = false;

  TerminalColors terminal;
  bool dark = true;
  // Compute the interface colours from the terminal colours.
  bool derive = false;
  UiColors ui;
  // The built-in scheme (0 to 19) the record is based on.
  std::uint8_t builtin = 7;

  // None when acceptable, else the first failing rule.
  std::optional<CustomThemeError> validate() const;

  friend bool operator==(const CustomTheme&, const CustomTheme&) = default;
};

}  // namespace tivask::settings
