#pragma once
// The `ui` section (settings-file keys set from the engine configuration) and
// the settings overrides that it and the `shaders` section produce.

#include <toml++/toml.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "tivask_config/shader_tables.h"

namespace tivask::config {

using SettingOverride = std::pair<std::string, std::string>;  // settings key, value text

// The table when every key is a settings key with a value of its kind; the
// first problem fails the whole section.
Result<toml::table> validate_ui_section(const toml::node& value);

// One checked `ui` entry as a settings pair: `sidebar_width` becomes
// `sidebar_w`, booleans "1"/"0", a `background_image` path resolved against
// `base_dir`.
SettingOverride ui_entry_to_setting(std::string_view key, const toml::node& value,
                                    const std::filesystem::path& base_dir);

// The `ui` entries, then the background shader and terminal effect keys.
// Fails when a path resolved against `base_dir` no longer fits the settings
// file.
Result<std::vector<SettingOverride>> shader_settings_overrides(const toml::table& ui,
                                                               const std::optional<ShaderTables>& shaders,
                                                               const std::filesystem::path& base_dir);

// Shortest text that reads back as the same 32-bit float; "1" for 1.0.
std::string float_setting_text(float value);

}  // namespace tivask::config
