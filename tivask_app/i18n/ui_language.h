#pragma once
// The eleven interface languages and the choice of one from the `language`
// setting or the user's locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tivask::i18n {

// The interface-language index: the block number of the translation catalogue.
enum class UiLanguage : std::uint8_t {
  zh_cn = 0,
  en_us = 1,  // the source language and the fallback everywhere
  zh_tw = 2,
  fr_fr = 3,
  de_de = 4,
  es_es = 5,
  pt_br = 6,
  it_it = 7,
  ru_ru = 8,
  ja_jp = 9,
  ko_kr = 10,
};

inline constexpr std::size_t kUiLanguageCount = 11;

// The `language` setting's choice: 0 follows the system, 1 to 11 name the
// language of index choice - 1.
using LanguageChoice = std::uint8_t;
inline constexpr LanguageChoice kFollowSystem = 0;

struct UiLanguageInfo {
  std::string_view code;         // "zh-CN": also the setting value of the choice
  std::string_view native_name;  // "简体中文"
};

const UiLanguageInfo& ui_language_info(UiLanguage language);

// Locale text (zh-Hant-TW, zh_CN.UTF-8@euro, pt-PT) to a choice 1 to 11; none
// for an empty or unrecognised text. Regions are ignored except to tell the
// two Chinese scripts apart.
std::optional<LanguageChoice> parse_ui_language(std::string_view locale);

// The user's locale name: LC_ALL, then LC_MESSAGES, then LANG, the first that
// is set, not empty and valid UTF-8.
std::optional<std::string> system_locale_name();

// A fixed choice gives its language; following the system reads the locale on
// every call (no caching), English when it is missing or not recognised.
UiLanguage resolve_ui_language(LanguageChoice choice);

// The interface-language global that views read while they build texts. The
// configuration loader sets it; until then it reads English.
UiLanguage interface_language();
void set_interface_language(UiLanguage language);

}  // namespace tivask::i18n
