#pragma once
// The user's key bindings in the settings file: "keybind=<keystroke>:<action>"
// lines. The keystroke ends at the first colon, so an action may hold "::".

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/config_dir.h"
#include "base/error.h"

namespace tivask::settings {

struct KeybindLine {
  std::string keystroke;
  std::string action;

  friend bool operator==(const KeybindLine&, const KeybindLine&) = default;
};

// The key-binding lines of `text` in file order; lines without a colon or
// with an empty keystroke or action are skipped.
std::vector<KeybindLine> parse_keybind_lines(std::string_view text);

// Every other line in order, then the given bindings at the end.
std::string rewrite_keybind_text(std::string_view current, const std::vector<KeybindLine>& bindings);

// The file's bindings; an unreadable file has none.
std::vector<KeybindLine> load_keybind_lines(const std::filesystem::path& path = settings_file_path());

// Replaces all key-binding lines of the file. Refuses (invalid_input) a
// binding that would not read back as written: an empty part, a line
// separator, or a colon in the keystroke.
Status save_keybind_lines(const std::vector<KeybindLine>& bindings,
                          const std::filesystem::path& path = settings_file_path());

}  // namespace tivask::settings
