#include "tivask_app/i18n/ui_language.h"

#include <gtest/gtest.h>

#include <optional>

#include "testing/test_support.h"

namespace tivask::i18n {
namespace {

using tivask::testing::ScopedEnv;
using tivask::testing::TempDir;
using tivask::testing::write_file;

struct Locale {
  std::optional<std::string> lc_all, lc_messages, lang;
};

class LocaleEnv {
 public:
  explicit LocaleEnv(const Locale& locale)
      : lc_all_("LC_ALL", locale.lc_all),
        lc_messages_("LC_MESSAGES", locale.lc_messages),
        lang_("LANG", locale.lang) {}

 private:
  ScopedEnv lc_all_, lc_messages_, lang_;
};

TEST(UiLanguageTest, FixedChoiceIgnoresTheLocale) {
  LocaleEnv env({"ja_JP.UTF-8", std::nullopt, std::nullopt});
  EXPECT_EQ(resolve_ui_language(UiLanguage::en_us), UiLanguage::en_us);
  EXPECT_EQ(resolve_ui_language(UiLanguage::ko_kr), UiLanguage::ko_kr);
}

TEST(UiLanguageTest, FollowingTheSystemReadsLcAllThenLcMessagesThenLang) {
  const struct {
    Locale locale;
    UiLanguage expected;
  } cases[] = {
      {{std::nullopt, std::nullopt, "zh_HK.UTF-8"}, UiLanguage::zh_tw},
      {{std::nullopt, std::nullopt, "zh-Hant-CN"}, UiLanguage::zh_tw},
      {{std::nullopt, std::nullopt, "zh-Hans-HK"}, UiLanguage::zh_cn},
      {{std::nullopt, std::nullopt, "pt_PT.UTF-8"}, UiLanguage::pt_br},
      {{"", std::nullopt, "ja_JP.UTF-8"}, UiLanguage::ja_jp},
      {{"ko_KR.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, UiLanguage::ko_kr},
      {{std::nullopt, "fr_FR.UTF-8", "de_DE.UTF-8"}, UiLanguage::fr_fr},
      {{std::nullopt, std::nullopt, "C.UTF-8"}, UiLanguage::en_us},
      {{std::nullopt, std::nullopt, ".UTF-8"}, UiLanguage::en_us},
      {{std::nullopt, std::nullopt, "nl_NL.UTF-8"}, UiLanguage::en_us},
      {{std::nullopt, std::nullopt, std::nullopt}, UiLanguage::en_us},
      // A value that is not valid UTF-8 is passed over.
      {{std::string("zh_CN.\xff"), std::nullopt, "ru_RU.UTF-8"}, UiLanguage::ru_ru},
  };
  for (const auto& c : cases) {
    LocaleEnv env(c.locale);
    EXPECT_EQ(resolve_ui_language(std::nullopt), c.expected)
        << c.locale.lc_all.value_or("-") << " " << c.locale.lc_messages.value_or("-") << " "
        << c.locale.lang.value_or("-");
  }
}

TEST(UiLanguageTest, CurrentLanguageReadsTheSettingsFileEveryTime) {
  TempDir dir;
  const auto file = dir / "mirvol_settings.txt";
  LocaleEnv env({std::nullopt, std::nullopt, "de_DE.UTF-8"});

  // Missing file: every setting takes its default, which follows the system.
  EXPECT_EQ(current_ui_language(file), UiLanguage::de_de);

  const struct {
    std::string text;
    UiLanguage expected;
  } cases[] = {
      {"language=fr-FR \n", UiLanguage::fr_fr},
      {"language=ja-JP\n", UiLanguage::ja_jp},
      {"language=system\n", UiLanguage::de_de},
      {"language=fr-fr\n", UiLanguage::de_de},  // not a setting value: follows the system
  };
  for (const auto& c : cases) {
    write_file(file, c.text);
    EXPECT_EQ(current_ui_language(file), c.expected) << c.text;
  }
}

TEST(UiLanguageTest, InterfaceLanguageIsEnglishUntilSet) {
  EXPECT_EQ(interface_language(), UiLanguage::en_us);
  set_interface_language(UiLanguage::ja_jp);
  EXPECT_EQ(interface_language(), UiLanguage::ja_jp);
}

TEST(UiLanguageTest, NativeNames) {
  EXPECT_EQ(ui_language_native_name(UiLanguage::zh_cn), "简体中文");
  EXPECT_EQ(ui_language_native_name(UiLanguage::pt_br), "Português (Brasil)");
  EXPECT_EQ(ui_language_native_name(UiLanguage::ko_kr), "한국어");
}

}  // namespace
}  // namespace tivask::i18n
