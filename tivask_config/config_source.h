#pragma once
// Reading configuration files as UTF-8 text.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/error.h"

namespace tivask::config {

// The whole file as UTF-8 text. Missing files fail with ErrorKind::not_found,
// folders with "Is a directory", other bytes with invalid_data.
Result<std::string> read_text_file(const std::filesystem::path& path);

// A configuration script: refuses folders and symbolic links ("configuration
// source must be a regular file") and files over `limit` bytes
// ("configuration source exceeds <limit> bytes"); reads at most limit + 1 bytes.
Result<std::string> read_config_source(const std::filesystem::path& path, std::size_t limit);

// Drops a leading UTF-8 byte-order mark.
std::string_view strip_bom(std::string_view text);

}  // namespace tivask::config
