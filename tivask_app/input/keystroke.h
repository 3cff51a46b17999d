#pragma once
// Keystroke strings ("ctrl+shift+t"): how the settings file stores shortcut
// overrides, how the keymap page records and shows shortcuts ("Ctrl+Shift+T").

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "tivask_app/config/bound_key.h"
#include "tivask_app/config/modifiers.h"

namespace tivask::input {

struct Keystroke {
  config::ModifierSet mods;
  config::BoundKey key;
};

// Parts joined by "+", trimmed and lower-cased: modifier words (ctrl,
// control, shift, alt, win, cmd, super) and exactly one key word.
std::optional<Keystroke> read_keystroke(std::string_view text);

// "digit0".."digit9", a named key word ("pageup", "f5"), "esc", "plus",
// "minus", or a single character.
std::optional<config::BoundKey> parse_key_code(std::string_view word);

// "ctrl+shift+alt+win+key"; none for keys that have no key word.
std::optional<std::string> format_keystroke(config::ModifierSet mods, const config::BoundKey& key);

// "Ctrl+Shift+T"; none for keys that have no label.
std::optional<std::string> keystroke_label(config::ModifierSet mods, const config::BoundKey& key);

// The label of a keystroke string, or the string itself when it has none.
std::string keystroke_text_label(std::string_view text);

struct NothingToRecord {
  friend bool operator==(NothingToRecord, NothingToRecord) = default;
};
struct PlainEscape {
  friend bool operator==(PlainEscape, PlainEscape) = default;
};
struct PlainBackspace {
  friend bool operator==(PlainBackspace, PlainBackspace) = default;
};
using RecordedKeystroke = std::variant<std::string, NothingToRecord, PlainEscape, PlainBackspace>;

// A key press on the keymap page: the UI's key name and held modifiers (the
// platform key counts as super).
RecordedKeystroke record_keystroke(std::string_view key_name, bool control, bool alt, bool shift, bool platform);

// With the digit flag, the character "1" also equals the physical Digit1 key.
bool keystrokes_equal(bool digit_flag, const Keystroke& a, const Keystroke& b);
bool keystroke_texts_equal(bool digit_flag, std::string_view a, std::string_view b);

}  // namespace tivask::input
