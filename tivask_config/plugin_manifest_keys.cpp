#include "tivask_config/plugin_manifest_keys.h"

#include "tivask_config/record_key.h"

namespace tivask::config {

Result<std::size_t> plugin_manifest_key(std::string_view key) { return record_key_index(key, kPluginManifestKeys); }

Result<std::size_t> plugin_command_key(std::string_view key) { return record_key_index(key, kPluginCommandKeys); }

}  // namespace tivask::config
