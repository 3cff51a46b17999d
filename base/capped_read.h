#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/error.h"

namespace tivask {

// The largest settings-style text file the program reads.
inline constexpr std::size_t kSettingsFileLimit = 1024 * 1024;

// The file's first `limit` bytes; none when the file does not exist.
Result<std::optional<std::string>> read_file_if_present(const std::filesystem::path& path, std::uint64_t limit);

// The file as UTF-8 text ("settings are not UTF-8: <description>" otherwise);
// none when the file does not exist.
Result<std::optional<std::string>> read_settings_text_if_present(const std::filesystem::path& path,
                                                                 std::uint64_t limit);

// Reads a UTF-8 text file of at most 1 MiB. None when the file does not
// exist; invalid_data errors "settings file exceeds 1 MiB" and
// "settings are not UTF-8: <description>".
Result<std::optional<std::string>> check_settings_file_size(const std::filesystem::path& path);

}  // namespace tivask
