#pragma once
// The few settings keys the shell layer reads before the settings record
// exists (shell, executor).

#include <optional>
#include <string>
#include <string_view>

namespace tivask::shell {

// The trimmed value of the first "key = value" line whose key equals `key`
// (ASCII case ignored) in mirvol_settings.txt of the configuration directory,
// or in tivask_settings.txt there when the first file does not exist. An
// unreadable or non-UTF-8 file gives none.
std::optional<std::string> settings_file_value(std::string_view key);

// The same lookup over a text already read.
std::optional<std::string> settings_text_value(std::string_view text, std::string_view key);

}  // namespace tivask::shell
