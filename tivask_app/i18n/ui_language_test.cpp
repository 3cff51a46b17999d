#include "tivask_app/i18n/ui_language.h"

#include <gtest/gtest.h>

#include <optional>

#include "testing/test_support.h"

namespace tivask::i18n {
namespace {

using tivask::testing::ScopedEnv;

TEST(UiLanguageTest, ParsesLocaleNames) {
  const struct {
    std::string_view locale;
    std::optional<LanguageChoice> choice;
  } cases[] = {
      {"zh", 1},          {"zh-CN", 1},       {"zh-Hans-HK", 1},  {"zh-SG", 1},
      {"zh-Hant", 3},     {"zh-TW", 3},       {"ZH-tw", 3},       {"zh-Hant-CN", 3},
      {"zh_HK.UTF-8", 3}, {"zh_MO", 3},       {"en-US", 2},       {"en-GB", 2},
      {"fr-FR", 4},       {"de_DE.UTF-8", 5}, {"es-MX", 6},       {"pt_PT", 7},
      {"pt-BR", 7},       {"it", 8},          {"ru_RU@cyrillic", 9},
      {"ja_JP.eucJP", 10}, {" ko-KR ", 11},   {"nl-NL", std::nullopt},
      {"C", std::nullopt}, {"C.UTF-8", std::nullopt}, {".UTF-8", std::nullopt},
      {"@euro", std::nullopt}, {"", std::nullopt}, {"   ", std::nullopt},
      {"eng", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_ui_language(c.locale), c.choice) << '"' << c.locale << '"';
  }
}

TEST(UiLanguageTest, FixedChoiceIgnoresTheLocale) {
  ScopedEnv lc_all("LC_ALL", "ja_JP.UTF-8");
  EXPECT_EQ(resolve_ui_language(2), UiLanguage::en_us);
  EXPECT_EQ(resolve_ui_language(1), UiLanguage::zh_cn);
  EXPECT_EQ(resolve_ui_language(11), UiLanguage::ko_kr);
}

TEST(UiLanguageTest, FollowingTheSystemReadsLcAllThenLcMessagesThenLang) {
  const struct {
    std::optional<std::string> lc_all, lc_messages, lang;
    UiLanguage expected;
  } cases[] = {
      {std::nullopt, std::nullopt, "zh_HK.UTF-8", UiLanguage::zh_tw},
      {"", std::nullopt, "ja_JP.UTF-8", UiLanguage::ja_jp},
      {"ko_KR.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", UiLanguage::ko_kr},
      {std::nullopt, "fr_FR.UTF-8", "de_DE.UTF-8", UiLanguage::fr_fr},
      {std::nullopt, std::nullopt, "C.UTF-8", UiLanguage::en_us},
      {std::nullopt, std::nullopt, "nl_NL.UTF-8", UiLanguage::en_us},
      {std::nullopt, std::nullopt, std::nullopt, UiLanguage::en_us},
      {std::string("zh_CN.\xff"), std::nullopt, "ru_RU.UTF-8", UiLanguage::ru_ru},
  };
  for (const auto& c : cases) {
    ScopedEnv lc_all("LC_ALL", c.lc_all);
    ScopedEnv lc_messages("LC_MESSAGES", c.lc_messages);
    ScopedEnv lang("LANG", c.lang);
    EXPECT_EQ(resolve_ui_language(kFollowSystem), c.expected)
        << c.lc_all.value_or("-") << " " << c.lc_messages.value_or("-") << " "
        << c.lang.value_or("-");
  }
}

TEST(UiLanguageTest, InterfaceLanguageIsEnglishUntilSet) {
  EXPECT_EQ(interface_language(), UiLanguage::en_us);
  set_interface_language(UiLanguage::ja_jp);
  EXPECT_EQ(interface_language(), UiLanguage::ja_jp);
}

TEST(UiLanguageTest, SettingValuesAndNativeNames) {
  EXPECT_EQ(ui_language_info(UiLanguage::zh_cn).code, "zh-CN");
  EXPECT_EQ(ui_language_info(UiLanguage::pt_br).native_name, "Português (Brasil)");
  EXPECT_EQ(ui_language_info(UiLanguage::ko_kr).code, "ko-KR");
}

}  // namespace
}  // namespace tivask::i18n
