#include "tivask_app/i18n/ui_language.h"

#include <array>
#include <atomic>

#include "base/env.h"
#include "tivask_settings/settings_record.h"
#include "tivask_settings/settings_store.h"

namespace tivask::i18n {
namespace {

constexpr std::array<std::string_view, kUiLanguageCount> kNativeNames = {
    "简体中文", "English",  "繁體中文", "Français", "Deutsch", "Español",
    "Português (Brasil)", "Italiano", "Русский", "日本語", "한국어",
};

std::atomic<int> g_interface_language{-1};

}  // namespace

std::string_view ui_language_native_name(UiLanguage language) {
  return kNativeNames[static_cast<std::size_t>(language)];
}

std::optional<std::string> system_locale_name() {
  // Linux has no per-user locale query of its own: the environment is it.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::optional<std::string> value = env_nonempty(name);
    if (value && is_valid_utf8(*value)) return value;
  }
  return std::nullopt;
}

UiLanguage resolve_ui_language(std::optional<UiLanguage> choice) {
  if (choice) return *choice;
  const std::optional<std::string> locale = system_locale_name();
  if (!locale) return UiLanguage::en_us;
  return settings::parse_ui_language(*locale).value_or(UiLanguage::en_us);
}

UiLanguage current_ui_language(const std::filesystem::path& settings_file) {
  const settings::SettingsRecord record =
      settings::SettingsRecord::from_map(settings::load_settings_map_or_empty(settings_file));
  return resolve_ui_language(record.language);
}

UiLanguage interface_language() {
  const int value = g_interface_language.load(std::memory_order_relaxed);
  return value < 0 ? UiLanguage::en_us : static_cast<UiLanguage>(value);
}

void set_interface_language(UiLanguage language) {
  g_interface_language.store(static_cast<int>(language), std::memory_order_relaxed);
}

}  // namespace tivask::i18n
