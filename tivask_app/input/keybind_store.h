#pragma once
// Reading and saving the shortcut overrides of the settings file. A save takes
// the settings file's lock and replaces the file atomically, so it never races
// another writer of the settings file and a crash never leaves half a file.

#include <filesystem>
#include <optional>
#include <vector>

#include "base/error.h"
#include "tivask_app/input/keybind_lines.h"

namespace tivask::input {

// The overrides of the settings file; empty when it is missing or unreadable.
std::vector<KeybindOverride> load_keybind_lines(const std::filesystem::path& settings_file);

// Rewrites the settings file with `overrides` as its keybind lines, keeping
// every other line. Fails when another writer holds the settings lock.
Status save_keybind_lines(const std::filesystem::path& settings_file, const std::vector<KeybindOverride>& overrides);

// What the keymap page keeps after a change: the list as the file now holds it.
struct PersistedOverrides {
  std::vector<KeybindOverride> overrides;
  std::optional<Error> save_error;  // also written to standard error
};

// Saves the page's list, then reads the list back from the file (after a
// failed save, the file's unchanged list).
PersistedOverrides persist_keybinding_overrides(const std::filesystem::path& settings_file,
                                                const std::vector<KeybindOverride>& overrides);

}  // namespace tivask::input
