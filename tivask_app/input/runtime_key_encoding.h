#pragma once
// The bytes a pane receives for a key named by the runtime control API, and
// for text submitted to a pane as a message.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "tivask_app/input/input_modes.h"
#include "tivask_app/input/runtime_key.h"

namespace tivask::input {

// The encoding of `key`, `repeat` times (zero gives nothing).
std::string encode_key(RuntimeKey key, RuntimeKeyModifiers modifiers, std::uint16_t repeat, InputModes modes);

// The pane-side facts that "pane.send_key" reads.
struct PaneKeyContext {
  InputModes modes;
  std::optional<std::string> agent_program;
};

// The bytes for "pane.send_key"; fails with the code
// "input_encoding_unavailable" when the key has no encoding in the pane's mode.
Result<std::string> send_key_input(const PaneKeyContext& pane, RuntimeKey key, RuntimeKeyModifiers modifiers,
                                   std::uint16_t repeat);

}  // namespace tivask::input
