#include "tivask_app/config/desktop_config_slots.h"

namespace tivask::config {

bool DesktopConfigSlots::publish_override(DesktopConfigOverride value) {
  std::lock_guard lock(mutex_);
  if (override_) return false;
  override_ = std::move(value);
  return true;
}

bool DesktopConfigSlots::publish_setting_overrides(std::vector<SettingOverride> value) {
  std::lock_guard lock(mutex_);
  if (setting_overrides_) return false;
  setting_overrides_ = std::move(value);
  return true;
}

std::optional<toml::table> DesktopConfigSlots::override_snapshot(ErrorSlot& error) const {
  std::lock_guard lock(mutex_);
  if (!override_) return std::nullopt;
  if (!error && override_->load_error) error = override_->load_error;
  return override_->table;
}

std::optional<std::vector<SettingOverride>> DesktopConfigSlots::setting_overrides() const {
  std::lock_guard lock(mutex_);
  return setting_overrides_;
}

DesktopConfigSlots& process_desktop_config() {
  static DesktopConfigSlots slots;
  return slots;
}

std::optional<toml::table> config_override_snapshot(ErrorSlot& error) {
  return process_desktop_config().override_snapshot(error);
}

}  // namespace tivask::config
