#pragma once
// The terminal-engine configuration: one record of sections read from the
// root table of the configuration file (TOML, or a Lua script's value).
// Reading is lenient: every field starts from its default and a bad value
// costs only its key, with a report; only a root that is not a table fails.

#include <toml++/toml.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "tivask_app/config/binding.h"
#include "tivask_app/config/cursor_section.h"
#include "tivask_app/config/hints_section.h"
#include "tivask_app/config/window_section.h"
#include "tivask_config/bell_section.h"
#include "tivask_config/color_section.h"
#include "tivask_config/general_sections.h"
#include "tivask_config/launch_profiles.h"
#include "tivask_config/program.h"
#include "tivask_config/shader_tables.h"

namespace tivask::config {

// The `mouse` section with its bindings merged over the defaults.
struct MouseConfig {
  std::vector<MouseBinding> bindings;
  bool hide_when_typing = true;
  bool focus_follows_mouse = false;
  bool operator==(const MouseConfig&) const = default;
};

struct EngineConfig {
  GeneralSection general;
  TerminalSection terminal;
  std::map<std::string, std::string> env;
  FontSection font;
  EngineColors colors;
  WindowSection window;
  CursorSection cursor;
  SelectionSection selection;
  ScrollingSection scrolling;
  BellSection bell;
  DebugSection debug;
  HintsSection hints;
  MouseConfig mouse;
  std::vector<KeyBinding> key_bindings;  // `keyboard.bindings`
  std::vector<Profile> profiles;
  toml::table ui;                        // checked settings keys
  std::optional<ShaderTables> shaders;   // checked
  // Deprecated top-level keys, kept apart from their current places.
  std::optional<std::vector<std::string>> import;
  std::optional<std::string> working_directory;
  std::optional<bool> live_config_reload;
  std::optional<Program> shell;
};

EngineConfig default_engine_config();

// Reports go to the thread's diagnostics collection when one is open, else
// to the log. Fails only when `value` is not a table.
Result<EngineConfig> read_engine_config(const toml::node& value);

// The `env` map: every value a string, else the whole map fails.
Result<std::map<std::string, std::string>> read_env_section(const toml::node& value);

// The `mouse` section: the library reader's fields and the merged bindings.
Result<MouseConfig> read_mouse_config(const toml::node& value);

}  // namespace tivask::config
