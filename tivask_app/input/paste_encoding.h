#pragma once
// Text submitted to a pane as a message: the text (bracketed when the pane
// asks for it), then a Right key and an Enter key.

#include <string>
#include <string_view>

#include "tivask_app/input/input_modes.h"

namespace tivask::input {

// With bracketed paste the text is wrapped in CSI 200~ … CSI 201~, its line
// breaks become CR and no end marker survives inside it (not even one that
// removing another would form). An empty text gives only the Enter encoding.
std::string encode_paste(std::string_view text, InputModes modes);

}  // namespace tivask::input
