#pragma once
// The terminal keymap: the bytes a pane's shell receives for a keystroke that
// no binding took, or nothing when the keystroke's text should arrive through
// text input instead.

#include <optional>
#include <string>
#include <string_view>

#include "tivask_app/input/input_modes.h"
#include "tivask_app/input/ui_keystroke.h"

namespace tivask::input {

std::optional<std::string> keystroke_to_terminal_input(const UiKeystroke& keystroke, InputModes modes);

// The view's entry: a plain Shift+Enter becomes the new line the pane's agent
// program expects; everything else goes through keystroke_to_terminal_input.
std::optional<std::string> shift_enter_input(const UiKeystroke& keystroke, InputModes modes,
                                             std::optional<std::string_view> agent_program);

// The kitty protocol form of character keys, Space and Enter. The typed-text
// path calls it with from_text for every typed character.
std::optional<std::string> kitty_keystroke_sequence(const UiKeystroke& keystroke, InputModes modes, bool from_text);

// Legacy forms with p taken from the keystroke's modifiers.
std::string cursor_key_sequence(const UiKeystroke& keystroke, InputModes modes, char letter);
std::optional<std::string> function_key_sequence(const UiKeystroke& keystroke, int number);
std::string tilde_key_sequence(const UiKeystroke& keystroke, int number);

// "enter" with only shift held.
bool is_plain_shift_enter(const UiKeystroke& keystroke);

// Writes the Enter trace line when TIVASK_TRACE_ENTER is "1".
void log_enter_key(const UiKeystroke& keystroke, InputModes modes, std::string_view bytes);

}  // namespace tivask::input
