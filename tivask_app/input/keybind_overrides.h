#pragma once
// Shortcut overrides: `keybind` lines of the settings file ("keybind=ctrl+t:
// CreateNewTab"), each a keystroke string and a plain action name or "unbound".
// The settings store reads and writes the lines (under the settings lock,
// atomically); this is the keymap page's save-and-reload step.

#include <filesystem>
#include <optional>
#include <vector>

#include "base/error.h"
#include "tivask_settings/keybind_lines.h"

namespace tivask::input {

using KeybindOverride = settings::KeybindLine;

// What the keymap page keeps after a change: the list as the file now holds it.
struct PersistedOverrides {
  std::vector<KeybindOverride> overrides;
  std::optional<Error> save_error;  // also written to standard error
};

// Saves the page's list as the file's keybind lines, then reads the list back
// from the file (after a failed save, the file's unchanged list).
PersistedOverrides persist_keybinding_overrides(const std::filesystem::path& settings_file,
                                                const std::vector<KeybindOverride>& overrides);

}  // namespace tivask::input
