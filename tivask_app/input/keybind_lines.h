#pragma once
// Shortcut overrides as `keybind` lines of the settings file:
// "keybind=ctrl+shift+t:CreateNewTab". These functions work on the file's
// text; keybind_store reads and writes the file.

#include <string>
#include <string_view>
#include <vector>

namespace tivask::input {

struct KeybindOverride {
  std::string keystroke;  // "ctrl+shift+t"
  std::string action;     // a plain action name, or "unbound"
  friend bool operator==(const KeybindOverride&, const KeybindOverride&) = default;
};

// Whether a line's key (the text before its first "=", trimmed) is "keybind"
// in any ASCII letter case.
bool is_keybind_line(std::string_view line);

// The overrides of a settings file's text, in line order. A keybind line
// without ":" or with an empty half gives none.
std::vector<KeybindOverride> parse_keybind_lines(std::string_view text);

// The file text with every keybind line removed (the other lines kept in
// order, each ended by a line feed) and one line per override appended.
std::string replace_keybind_lines(std::string_view text, const std::vector<KeybindOverride>& overrides);

}  // namespace tivask::input
