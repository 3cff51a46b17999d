#pragma once
// Turns a Qt key event into the UI keystroke the keymaps read.

#include <optional>

#include "tivask_app/input/ui_keystroke.h"

class QKeyEvent;

namespace tivask::input {

// None for events that carry no key (Key_unknown without text).
std::optional<UiKeystroke> keystroke_from_qt(const QKeyEvent& event);

}  // namespace tivask::input
