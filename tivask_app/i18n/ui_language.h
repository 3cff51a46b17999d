#pragma once
// The interface language: chosen by the `language` setting or, when that
// follows the system, by the user's locale.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/config_dir.h"
#include "tivask_settings/settings_values.h"

namespace tivask::i18n {

// The language index is the block number of the translation catalogue; English
// is the source language and the fallback everywhere.
using settings::UiLanguage;
inline constexpr std::size_t kUiLanguageCount = 11;

// "简体中文", "English", "Français", ...
std::string_view ui_language_native_name(UiLanguage language);

// The user's locale name: LC_ALL, then LC_MESSAGES, then LANG, the first that
// is set, not empty and valid UTF-8.
std::optional<std::string> system_locale_name();

// A fixed choice gives its language; none follows the system, reading the
// locale on every call, and falls back to English when there is no locale or
// it names another language.
UiLanguage resolve_ui_language(std::optional<UiLanguage> choice);

// The language that the settings file currently selects. Reads and parses the
// file on every call; an unreadable file follows the system.
UiLanguage current_ui_language(const std::filesystem::path& settings_file = settings_file_path());

// The interface-language global that views read while they build texts. The
// configuration loader sets it; until then it reads English.
UiLanguage interface_language();
void set_interface_language(UiLanguage language);

}  // namespace tivask::i18n
