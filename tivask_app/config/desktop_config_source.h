#pragma once
// The start-up load of the desktop interface: locate and load the engine
// configuration once, publish its table, its `ui`/`shaders` settings
// overrides and the first window's geometry. Failures never stop start-up;
// they become one message for the user.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "tivask_app/config/desktop_config_slots.h"
#include "tivask_app/config/engine_config.h"

namespace tivask::config {

struct StartupWindow {
  std::optional<std::pair<std::uint64_t, std::uint64_t>> dimensions;  // columns, lines
  std::optional<WindowPosition> position;
  std::optional<std::string> saved_geometry;  // filled by the window start-up, never here
  bool operator==(const StartupWindow&) const = default;
};

// The desktop table of a Lua or YAML configuration: the `font`, `colors` and
// `mouse` sections that differ from the defaults, each written whole.
toml::table changed_desktop_sections(const EngineConfig& config);

// `config_file` is the command line's path. Publishes into `slots` once.
StartupWindow load_desktop_config(const std::optional<std::filesystem::path>& config_file,
                                  DesktopConfigSlots& slots = process_desktop_config());

}  // namespace tivask::config
