#pragma once
// "Restore defaults": removes the lines of every recognised settings key and
// keeps everything else, after saving the whole old file beside it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/config_dir.h"
#include "base/error.h"

namespace tivask::settings {

// `text` without the lines whose key is a recognised settings key; every
// other line is kept byte for byte with its own line ending.
std::string strip_recognised_settings(std::string_view text);

// The path of the backup of the old file, or none when there was no file.
// The backup is "<name>.before-reset-<ns>-<pid>-<n>.bak" beside the file.
Result<std::optional<std::filesystem::path>> reset_settings_file(
    const std::filesystem::path& path = settings_file_path());

}  // namespace tivask::settings
