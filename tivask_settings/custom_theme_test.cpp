#include "tivask_settings/custom_theme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tivask_settings/builtin_themes.h"

namespace tivask::settings {
namespace {

using E = CustomThemeError;

std::optional<E> validate_with(const std::function<void(CustomTheme&)>& change) {
  CustomTheme theme = builtin_theme(7);
  change(theme);
  return theme.validate();
}

TEST(CustomTheme, EachRuleWithItsBounds) {
  struct Case {
    const char* what;
    std::function<void(CustomTheme&)> change;
    std::optional<E> expected;
  };
  std::string wide_name;
  for (int i = 0; i < 43; ++i) wide_name += "\u4e2d";  // 129 bytes
  const std::vector<Case> cases = {
      {"spaces only name", [](auto& t) { t.name = "   "; }, E::name_empty},
      {"128 letters padded", [](auto& t) { t.name = "  " + std::string(128, 'a') + "  "; }, std::nullopt},
      {"129 letters", [](auto& t) { t.name = std::string(129, 'a'); }, E::name_too_long},
      {"129 bytes of wide letters", [&](auto& t) { t.name = wide_name; }, E::name_too_long},
      {"tab in name", [](auto& t) { t.name = "a\tb"; }, E::name_control_char},
      {"C1 control in name", [](auto& t) { t.name = "a\u0085b"; }, E::name_control_char},
      {"font family 256 bytes", [](auto& t) { t.font_family = std::string(256, 'f'); }, std::nullopt},
      {"font family 257 bytes", [](auto& t) { t.font_family = " " + std::string(255, 'f') + " "; }, E::font_family_invalid},
      {"blank font family", [](auto& t) { t.font_family = " "; }, E::font_family_invalid},
      {"ui font family control", [](auto& t) { t.ui_font_family = "a\x01"; }, E::ui_font_family_invalid},
      {"font size 4", [](auto& t) { t.font_size = 4.0f; }, std::nullopt},
      {"font size 96", [](auto& t) { t.font_size = 96.0f; }, std::nullopt},
      {"font size nan", [](auto& t) { t.font_size = NAN; }, E::font_size_out_of_range},
      {"font size 3.9", [](auto& t) { t.font_size = 3.9f; }, E::font_size_out_of_range},
      {"line height 0.4", [](auto& t) { t.line_height = 0.4f; }, E::line_height_out_of_range},
      {"letter spacing inf", [](auto& t) { t.letter_spacing = INFINITY; }, E::letter_spacing_out_of_range},
      {"weight 99", [](auto& t) { t.font_weight = 99; }, E::font_weight_out_of_range},
      {"weight 901", [](auto& t) { t.font_weight = 901; }, E::font_weight_out_of_range},
      {"weight 100", [](auto& t) { t.font_weight = 100; }, std::nullopt},
      {"weight 900", [](auto& t) { t.font_weight = 900; }, std::nullopt},
      {"ui font size 21", [](auto& t) { t.ui_font_size = 21.0f; }, E::ui_font_size_out_of_range},
      {"radius 29", [](auto& t) { t.radius = 29; }, E::card_radius_out_of_range},
      {"gutter -1", [](auto& t) { t.gutter = -1; }, E::card_gutter_out_of_range},
      {"divider nan", [](auto& t) { t.divider_width = NAN; }, E::card_divider_out_of_range},
      {"padding x 49", [](auto& t) { t.padding_x = 49.0f; }, E::padding_x_out_of_range},
      {"padding y 41", [](auto& t) { t.padding_y = 41.0f; }, E::padding_y_out_of_range},
      {"opacity 1.01", [](auto& t) { t.opacity = 1.01f; }, E::opacity_out_of_range},
      {"image opacity -0", [](auto& t) { t.background_image_opacity = -0.0f; }, std::nullopt},
      {"image opacity nan", [](auto& t) { t.background_image_opacity = NAN; }, E::background_image_opacity_out_of_range},
      {"image path newline", [](auto& t) { t.background_image = "a\nb"; }, E::effect_text_control_char},
      {"alignment control", [](auto& t) { t.background_image_alignment = "\x7f"; }, E::effect_text_control_char},
      // Rule order: the UI font family is judged before the font size.
      {"two faults", [](auto& t) { t.ui_font_family = std::string(300, 'u'); t.font_size = 200.0f; },
       E::ui_font_family_invalid},
  };
  for (const auto& c : cases) EXPECT_EQ(validate_with(c.change), c.expected) << c.what;
}

TEST(CustomTheme, ErrorTextsAreFixedPerVariant) {
  EXPECT_EQ(custom_theme_error_text(E::name_empty), "theme name is empty");
  EXPECT_EQ(custom_theme_error_text(E::ui_font_family_invalid),
            "UI font family is empty, too long, or contains a control character");
  EXPECT_EQ(custom_theme_error_text(E::card_divider_out_of_range), "card divider is outside the shared pane range");
  EXPECT_EQ(custom_theme_error_text(E::effect_text_control_char), "effect text contains a control character");
  EXPECT_EQ(static_cast<int>(E::effect_text_control_char), 17);
  EXPECT_EQ(static_cast<int>(E::ui_font_family_invalid), 8);
}

}  // namespace
}  // namespace tivask::settings
