#pragma once
// What the keymap page shows: its rows, their translated labels, the keystroke
// currently bound to each action, and the text its search matches.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tivask_app/config/binding.h"
#include "tivask_app/input/keybind_overrides.h"

namespace tivask::input {

struct KeymapRow {
  std::optional<config::PlainAction> action;  // none for the quick terminal's hot key (row 0)
  std::string_view chinese;
  std::string_view english;
};

inline constexpr std::size_t keymap_row_count = 29;
const std::array<KeymapRow, keymap_row_count>& keymap_rows();

inline constexpr int language_chinese = 0;
inline constexpr int language_english = 1;

// The interface catalogue's text for an English label in another language,
// or none when it has no translation.
using LabelTranslator = std::function<std::optional<std::string>(int language, std::string_view english)>;

std::string binding_action_label(std::size_t row, int language, const LabelTranslator& translate = {});

// The overrides as key bindings, the last line first; pairs that do not read
// are skipped.
std::vector<config::KeyBinding> read_keystroke_overrides(const std::vector<KeybindOverride>& overrides);

struct CurrentKeystroke {
  std::string label;
  bool from_override = false;
  friend bool operator==(const CurrentKeystroke&, const CurrentKeystroke&) = default;
};

// The label of the keystroke that runs `action`: an unshadowed override
// first, else the last eligible default; none when the action has no shortcut.
std::optional<CurrentKeystroke> current_keystroke_label(bool digit_flag, const config::BindingAction& action,
                                                        const std::vector<config::KeyBinding>& overrides,
                                                        const std::vector<config::KeyBinding>& defaults);

// The row's Chinese, English and interface labels and its keystroke label,
// lower-cased and joined by spaces.
std::string keymap_row_search_text(std::size_t row, int language, const std::vector<KeybindOverride>& overrides,
                                   std::string_view quick_terminal_hotkey, const LabelTranslator& translate = {});

// Every white-space separated word of the query occurs in the search text.
bool row_matches_query(std::string_view search_text, std::string_view query);

}  // namespace tivask::input
