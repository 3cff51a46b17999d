#pragma once
// What the start-up load publishes for the rest of the process: the
// configuration table with its load failure, and the resolved settings
// overrides of the `ui` and `shaders` sections. Each is written at most once;
// readers copy.

#include <toml++/toml.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tivask_app/config/config_table_reader.h"
#include "tivask_app/config/ui_section.h"

namespace tivask::config {

struct DesktopConfigOverride {
  std::optional<std::string> load_error;
  toml::table table;
};

class DesktopConfigSlots {
 public:
  // False (and nothing changes) when already published.
  bool publish_override(DesktopConfigOverride value);
  bool publish_setting_overrides(std::vector<SettingOverride> value);

  // A copy of the published table, or none before publication. Fills an
  // empty `error` with the published load error.
  std::optional<toml::table> override_snapshot(ErrorSlot& error) const;
  std::optional<std::vector<SettingOverride>> setting_overrides() const;

 private:
  mutable std::mutex mutex_;
  std::optional<DesktopConfigOverride> override_;
  std::optional<std::vector<SettingOverride>> setting_overrides_;
};

// The process's slots.
DesktopConfigSlots& process_desktop_config();

// config_override_snapshot of the process's slots.
std::optional<toml::table> config_override_snapshot(ErrorSlot& error);

}  // namespace tivask::config
