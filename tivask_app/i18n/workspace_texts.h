#pragma once
// Small workspace texts chosen by language or by a number: command-palette
// labels, how long ago something happened, AI session titles.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "tivask_app/i18n/ui_language.h"

namespace tivask::i18n {

// What a palette label is built from.
struct PaletteCommandLabel {
  std::uint8_t kind = 0;         // 0 to 33
  std::uint8_t theme_index = 0;  // built-in theme of kind 21
  std::string_view own_label;    // the label the command was created with
};

// Simplified Chinese shows the command's own label; every other language the
// English label of its kind. Kind 17 reads the catalogue in every language.
std::string_view command_palette_label(const PaletteCommandLabel& command, UiLanguage language);

// A moment as 100-nanosecond units since 1601-01-01 UTC.
std::int64_t file_time_now();
std::int64_t to_file_time(std::chrono::system_clock::time_point time);

// "just now", "1 minute ago", "{count} hours ago", "{count} days ago"; a
// moment in the future reads as just now.
std::string relative_time_text(std::int64_t timestamp, std::int64_t now, UiLanguage language);
std::string relative_time_text(std::int64_t timestamp, UiLanguage language);

// The agent's display name and "会话", in every language; agent kinds 0 to 26.
std::string agent_session_title_zh(std::uint8_t agent_kind);

}  // namespace tivask::i18n
