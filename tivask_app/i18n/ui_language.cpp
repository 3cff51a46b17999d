#include "tivask_app/i18n/ui_language.h"

#include <array>
#include <atomic>

#include "base/env.h"

namespace tivask::i18n {
namespace {

constexpr std::array<UiLanguageInfo, kUiLanguageCount> kLanguages = {{
    {"zh-CN", "简体中文"},
    {"en-US", "English"},
    {"zh-TW", "繁體中文"},
    {"fr-FR", "Français"},
    {"de-DE", "Deutsch"},
    {"es-ES", "Español"},
    {"pt-BR", "Português (Brasil)"},
    {"it-IT", "Italiano"},
    {"ru-RU", "Русский"},
    {"ja-JP", "日本語"},
    {"ko-KR", "한국어"},
}};

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  }
  return true;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

constexpr LanguageChoice choice_of(UiLanguage language) {
  return static_cast<LanguageChoice>(static_cast<std::uint8_t>(language) + 1);
}

std::atomic<int> g_interface_language{-1};

}  // namespace

const UiLanguageInfo& ui_language_info(UiLanguage language) {
  return kLanguages[static_cast<std::size_t>(language)];
}

std::optional<LanguageChoice> parse_ui_language(std::string_view locale) {
  locale = trim(locale);
  locale = locale.substr(0, locale.find_first_of("@."));
  if (locale.empty()) return std::nullopt;

  const std::size_t first_end = locale.find_first_of("_-");
  const std::string_view language = locale.substr(0, first_end);
  if (equals_ignoring_ascii_case(language, "zh")) {
    bool traditional_script = false;
    bool simplified_script = false;
    bool traditional_region = false;
    std::string_view rest =
        first_end == std::string_view::npos ? std::string_view{} : locale.substr(first_end + 1);
    bool more = first_end != std::string_view::npos;
    while (more) {
      const std::size_t end = rest.find_first_of("_-");
      const std::string_view subtag = rest.substr(0, end);
      traditional_script |= equals_ignoring_ascii_case(subtag, "hant");
      simplified_script |= equals_ignoring_ascii_case(subtag, "hans");
      traditional_region |= equals_ignoring_ascii_case(subtag, "tw") ||
                            equals_ignoring_ascii_case(subtag, "hk") ||
                            equals_ignoring_ascii_case(subtag, "mo");
      more = end != std::string_view::npos;
      if (more) rest.remove_prefix(end + 1);
    }
    if (traditional_script) return choice_of(UiLanguage::zh_tw);
    if (simplified_script) return choice_of(UiLanguage::zh_cn);
    return choice_of(traditional_region ? UiLanguage::zh_tw : UiLanguage::zh_cn);
  }
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const std::string_view code = kLanguages[i].code;
    if (equals_ignoring_ascii_case(language, code.substr(0, code.find('-')))) {
      return static_cast<LanguageChoice>(i + 1);
    }
  }
  return std::nullopt;
}

std::optional<std::string> system_locale_name() {
  // Linux has no per-user locale query of its own: the environment is it.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::optional<std::string> value = env_nonempty(name);
    if (value && is_valid_utf8(*value)) return value;
  }
  return std::nullopt;
}

UiLanguage resolve_ui_language(LanguageChoice choice) {
  if (choice >= 1 && choice <= kUiLanguageCount) return static_cast<UiLanguage>(choice - 1);
  const std::optional<std::string> locale = system_locale_name();
  if (!locale) return UiLanguage::en_us;
  const std::optional<LanguageChoice> parsed = parse_ui_language(*locale);
  if (!parsed) return UiLanguage::en_us;
  return static_cast<UiLanguage>(*parsed - 1);
}

UiLanguage interface_language() {
  const int value = g_interface_language.load(std::memory_order_relaxed);
  return value < 0 ? UiLanguage::en_us : static_cast<UiLanguage>(value);
}

void set_interface_language(UiLanguage language) {
  g_interface_language.store(static_cast<int>(language), std::memory_order_relaxed);
}

}  // namespace tivask::i18n
