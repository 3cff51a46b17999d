#pragma once
// Key names of a plug-in manifest and of its command entries. Both records
// are strict: any other key rejects the manifest.

#include <cstddef>
#include <string_view>

#include "base/error.h"

namespace tivask::config {

inline constexpr std::string_view kPluginManifestKeys[] = {
    "manifest_version", "api_version", "id", "name", "version", "entry", "permissions", "themes", "commands"};
inline constexpr std::string_view kPluginCommandKeys[] = {"id", "title", "method", "handler", "params", "output"};

// The field index of `key` (byte for byte), or an unknown-field error listing
// every key of the record in order.
Result<std::size_t> plugin_manifest_key(std::string_view key);
Result<std::size_t> plugin_command_key(std::string_view key);

}  // namespace tivask::config
