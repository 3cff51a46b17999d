#pragma once
// The bindings the program puts into the window keymap: the document editor's
// list, the workspace's list (completed from the default terminal bindings),
// the remote files pair, and the user's shortcut overrides.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tivask_app/config/binding_action.h"
#include "tivask_app/input/keybind_overrides.h"
#include "tivask_app/input/ui_keymap.h"

namespace tivask::input {

inline constexpr std::string_view terminal_context = "TivaskTerminal";

// "ctrl+shift+t" → "ctrl-shift-t", "ctrl+plus" → "ctrl-+", "ctrl+minus" →
// "ctrl--", "alt+digit3" → "alt-3".
std::string normalize_keystroke_text(std::string_view text);

// The keymap binding of a terminal action, when it has one.
std::optional<KeymapBinding> ui_binding_for_action(std::string_view keystroke, const config::BindingAction& action,
                                                   std::optional<std::string_view> context);

// The default terminal bindings that have a keystroke string, as pairs.
std::vector<std::pair<std::string, config::BindingAction>> terminal_binding_keystrokes();

// Rename and tab selection bindings taken from those pairs.
std::vector<KeymapBinding> default_terminal_ui_bindings(
    const std::vector<std::pair<std::string, config::BindingAction>>& pairs);

std::vector<KeymapBinding> editor_bindings();
std::vector<KeymapBinding> workspace_bindings();
std::vector<KeymapBinding> remote_files_bindings();

// Adds the editor list; then, later in the launch, the workspace list and the
// remote files pair.
void install_editor_bindings(Keymap& keymap);
void install_workspace_bindings(Keymap& keymap);

// The keymap bindings of the overrides: each readable override bound without
// context and in the terminal pane's context.
std::vector<KeymapBinding> keymap_bindings_for_overrides(const std::vector<KeybindOverride>& overrides);

// Replaces the keymap's overrides with these (removed ones stop working at once).
void apply_keybind_overrides(Keymap& keymap, const std::vector<KeybindOverride>& overrides);

}  // namespace tivask::input
