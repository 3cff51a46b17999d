#pragma once
// Win32 input records for a UI keystroke, built over the built-in US layout.

#include <optional>
#include <string>

#include "tivask_app/input/ui_keystroke.h"

namespace tivask::input {

// One record for the key going down or up; none when the key has no virtual
// key here.
std::optional<std::string> win32_key_record(const UiKeystroke& keystroke, bool down);

}  // namespace tivask::input
