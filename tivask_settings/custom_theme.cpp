#include "tivask_settings/custom_theme.h"

#include <cmath>

#include "tivask_settings/unicode_text.h"

namespace tivask::settings {

namespace {

bool finite_within(float value, float low, float high) { return std::isfinite(value) && value >= low && value <= high; }

bool absent_or_within(const std::optional<float>& value, float low, float high) {
  return !value || finite_within(*value, low, high);
}

bool font_family_ok(const std::optional<std::string>& family) {
  return !family || (family->size() <= 256 && !trim_unicode(*family).empty() && !has_control_char(*family));
}

bool effect_text_ok(const std::optional<std::string>& text) { return !text || !has_control_char(*text); }

}  // namespace

std::string_view custom_theme_error_text(CustomThemeError error) {
  switch (error) {
    case CustomThemeError::name_empty: return "theme name is empty";
    case CustomThemeError::name_too_long: return "theme name is too long";
    case CustomThemeError::name_control_char: return "theme name contains a control character";
    case CustomThemeError::font_family_invalid: return "font family is empty, too long, or contains a control character";
    case CustomThemeError::font_size_out_of_range: return "font size must be finite and between 4 and 96";
    case CustomThemeError::line_height_out_of_range: return "line height must be finite and between 0.5 and 3";
    case CustomThemeError::letter_spacing_out_of_range: return "letter spacing must be finite and between 0 and 8";
    case CustomThemeError::font_weight_out_of_range: return "font weight must be between 100 and 900";
    case CustomThemeError::ui_font_family_invalid:
      return "UI font family is empty, too long, or contains a control character";
    case CustomThemeError::ui_font_size_out_of_range: return "UI font size must be finite and between 10 and 20";
    case CustomThemeError::card_radius_out_of_range: return "card radius is outside the shared pane range";
    case CustomThemeError::card_gutter_out_of_range: return "card gutter is outside the shared pane range";
    case CustomThemeError::card_divider_out_of_range: return "card divider is outside the shared pane range";
    case CustomThemeError::padding_x_out_of_range: return "horizontal layout padding is outside the theme range";
    case CustomThemeError::padding_y_out_of_range: return "vertical layout padding is outside the theme range";
    case CustomThemeError::opacity_out_of_range: return "opacity must be finite and between 0 and 1";
    case CustomThemeError::background_image_opacity_out_of_range:
      return "background image opacity must be finite and between 0 and 1";
    case CustomThemeError::effect_text_control_char: return "effect text contains a control character";
  }
  return {};
}

std::optional<CustomThemeError> CustomTheme::validate() const {
  using E = CustomThemeError;
  const auto trimmed_name = trim_unicode(name);
  if (trimmed_name.empty()) return E::name_empty;
  if (trimmed_name.size() > 128) return E::name_too_long;
  if (has_control_char(name)) return E::name_control_char;
  if (!font_family_ok(font_family)) return E::font_family_invalid;
  if (!font_family_ok(ui_font_family)) return E::ui_font_family_invalid;
  if (!absent_or_within(font_size, 4, 96)) return E::font_size_out_of_range;
  if (!absent_or_within(line_height, 0.5f, 3)) return E::line_height_out_of_range;
  if (!absent_or_within(letter_spacing, 0, 8)) return E::letter_spacing_out_of_range;
  if (font_weight && (*font_weight < 100 || *font_weight > 900)) return E::font_weight_out_of_range;
  if (!absent_or_within(ui_font_size, 10, 20)) return E::ui_font_size_out_of_range;
  if (!finite_within(radius, 0, 28)) return E::card_radius_out_of_range;
  if (!finite_within(gutter, 0, 32)) return E::card_gutter_out_of_range;
  if (!finite_within(divider_width, 0, 4)) return E::card_divider_out_of_range;
  if (!absent_or_within(padding_x, 0, 48)) return E::padding_x_out_of_range;
  if (!absent_or_within(padding_y, 0, 40)) return E::padding_y_out_of_range;
  if (!absent_or_within(opacity, 0, 1)) return E::opacity_out_of_range;
  if (!absent_or_within(background_image_opacity, 0, 1)) return E::background_image_opacity_out_of_range;
  if (!effect_text_ok(background_image) || !effect_text_ok(background_image_fit) ||
      !effect_text_ok(background_image_alignment)) {
    return E::effect_text_control_char;
  }
  return std::nullopt;
}

}  // namespace tivask::settings
