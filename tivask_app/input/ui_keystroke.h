#pragma once
// A key press as the UI reports it, before any binding or encoding: the key's
// lower-case name ("up", "f5", "enter", or the character for character keys),
// the text it produces with the current modifiers and layout, and the held
// modifiers.

#include <optional>
#include <string>

namespace tivask::input {

struct KeyModifiers {
  bool control = false;
  bool alt = false;
  bool shift = false;
  bool platform = false;  // the Windows / Super key
  bool function = false;

  bool none() const { return !control && !alt && !shift && !platform && !function; }
  friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

struct UiKeystroke {
  std::string key;
  std::optional<std::string> key_char;
  KeyModifiers modifiers;

  friend bool operator==(const UiKeystroke&, const UiKeystroke&) = default;
};

// The xterm modifier parameter: 1 + shift + 2·alt + 4·control.
inline int modifier_parameter(bool shift, bool alt, bool control) {
  return 1 + (shift ? 1 : 0) + (alt ? 2 : 0) + (control ? 4 : 0);
}

inline int modifier_parameter(const KeyModifiers& m) { return modifier_parameter(m.shift, m.alt, m.control); }

}  // namespace tivask::input
