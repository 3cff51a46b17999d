#pragma once
// The settings record with the configuration's `ui` and `shaders` overrides
// laid over the settings file's keys.

#include <filesystem>
#include <vector>

#include "base/config_dir.h"
#include "tivask_app/config/desktop_config_slots.h"
#include "tivask_settings/settings_record.h"
#include "tivask_settings/settings_text.h"

namespace tivask::config {

void apply_setting_overrides(settings::SettingsMap& map, const std::vector<SettingOverride>& overrides);

// The settings file (missing or unreadable: defaults) with the overrides
// published at start-up, if any.
settings::SettingsRecord load_configured_settings(const std::filesystem::path& path = settings_file_path(),
                                                  const DesktopConfigSlots& slots = process_desktop_config());

}  // namespace tivask::config
