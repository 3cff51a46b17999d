#include "tivask_app/config/configured_settings.h"

#include "tivask_settings/settings_store.h"

namespace tivask::config {

void apply_setting_overrides(settings::SettingsMap& map, const std::vector<SettingOverride>& overrides) {
  for (const auto& [key, value] : overrides) map.insert_or_assign(key, value);
}

settings::SettingsRecord load_configured_settings(const std::filesystem::path& path, const DesktopConfigSlots& slots) {
  settings::SettingsMap map = settings::load_settings_map_or_empty(path);
  if (auto overrides = slots.setting_overrides()) apply_setting_overrides(map, *overrides);
  return settings::SettingsRecord::from_map(map);
}

}  // namespace tivask::config
