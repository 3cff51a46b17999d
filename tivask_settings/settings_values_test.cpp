#include "tivask_settings/settings_values.h"

#include <gtest/gtest.h>

namespace tivask::settings {
namespace {

TEST(SettingsValues, HexColours) {
  const std::vector<std::pair<std::string, std::optional<RgbColor>>> cases = {
      {"#fff", RgbColor{255, 255, 255}},
      {"fff", RgbColor{255, 255, 255}},
      {"  #abc  ", RgbColor{0xaa, 0xbb, 0xcc}},
      {"#1a2B3c", RgbColor{0x1a, 0x2b, 0x3c}},
      {"000000", RgbColor{0, 0, 0}},
      {"#abcd", std::nullopt},
      {"#12345", std::nullopt},
      {"#gggggg", std::nullopt},
      {"##123456", std::nullopt},
      {"#", std::nullopt},
      {"", std::nullopt},
      {"# 123456", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parse_settings_hex_color(text), expected) << text;
}

TEST(SettingsValues, WordParsers) {
  EXPECT_EQ(parse_backdrop(" Acrylic "), Backdrop::acrylic);
  EXPECT_EQ(parse_backdrop("true"), Backdrop::mica);
  EXPECT_EQ(parse_backdrop("0"), Backdrop::none);
  EXPECT_EQ(parse_backdrop("MICA-ALT"), Backdrop::mica_alt);
  EXPECT_EQ(parse_backdrop("BlurBehind"), Backdrop::aero);
  EXPECT_EQ(parse_backdrop("blur"), std::nullopt);
  EXPECT_EQ(parse_cursor_shape("Beam"), CursorShape::bar);
  EXPECT_EQ(parse_cursor_shape("HOLLOW"), CursorShape::hollow);
  EXPECT_EQ(parse_cursor_shape("ibeam"), std::nullopt);
  EXPECT_EQ(parse_text_antialiasing("SubPixel"), TextAntialiasing::subpixel);
  EXPECT_EQ(parse_effect_animation(" always "), EffectAnimation::always);
  EXPECT_EQ(parse_effect_animation("Focused"), std::nullopt);
  EXPECT_EQ(parse_background_media_kind("GIF"), BackgroundMediaKind::gif);
  EXPECT_EQ(parse_theme_appearance("Dark"), ThemeAppearance::dark);
  EXPECT_EQ(parse_theme_appearance("dim"), std::nullopt);
}

TEST(SettingsValues, UiLanguageFromLocaleTags) {
  const std::vector<std::pair<std::string, std::optional<UiLanguage>>> cases = {
      {"zh", UiLanguage::zh_cn},        {"zh_CN.UTF-8", UiLanguage::zh_cn}, {"zh-SG", UiLanguage::zh_cn},
      {"zh-Hans-HK", UiLanguage::zh_cn}, {"zh-TW", UiLanguage::zh_tw},      {"zh_tw", UiLanguage::zh_tw},
      {"zh-HK", UiLanguage::zh_tw},     {"zh-MO", UiLanguage::zh_tw},       {"zh-Hant", UiLanguage::zh_tw},
      {"zh-Hant-CN", UiLanguage::zh_tw}, {"ZH-hant-tw", UiLanguage::zh_tw}, {"en_GB", UiLanguage::en_us},
      {"pt_PT", UiLanguage::pt_br},     {"de-AT", UiLanguage::de_de},       {"ko", UiLanguage::ko_kr},
      {"ja_JP@cjk", UiLanguage::ja_jp}, {"C", std::nullopt},                {"xx", std::nullopt},
      {"", std::nullopt},               {".UTF-8", std::nullopt},           {"en-", UiLanguage::en_us},
  };
  for (const auto& [tag, expected] : cases) EXPECT_EQ(parse_ui_language(tag), expected) << tag;
  EXPECT_EQ(ui_language_code(UiLanguage::pt_br), "pt-BR");
}

TEST(SettingsValues, TokensCountCharactersNotBytes) {
  std::string han;
  for (int i = 0; i < 256; ++i) han += "\u4e2d";
  EXPECT_TRUE(is_settings_token(std::string(256, 'a')));
  EXPECT_FALSE(is_settings_token(std::string(257, 'a')));
  EXPECT_TRUE(is_settings_token(han));
  EXPECT_FALSE(is_settings_token(han + "a"));
  EXPECT_TRUE(is_settings_token(""));
  for (const char* bad : {"a\u00a0b", "a\tb", "a b", "a\x7f", "a\u0085", "a\u3000"}) {
    EXPECT_FALSE(is_settings_token(bad)) << bad;
  }
  EXPECT_TRUE(prompt_suggestion_fields_valid("openai", "gpt-x"));
  EXPECT_FALSE(prompt_suggestion_fields_valid("", "gpt-x"));
  EXPECT_FALSE(prompt_suggestion_fields_valid("open ai", "gpt-x"));
}

}  // namespace
}  // namespace tivask::settings
