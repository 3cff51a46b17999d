#pragma once
// Standard Base64 (RFC 4648 alphabet with "+" and "/") as side channels carry
// it: strictly canonical where the sender always pads, lenient about missing
// padding where it may not.

#include <optional>
#include <string>
#include <string_view>

namespace tivask::terminal {

enum class Padding { Required, Optional };

// The decoded bytes, or none when `text` is not canonical Base64 (stray
// bytes, wrong padding, non-zero bits left in the last character).
std::optional<std::string> base64_decode(std::string_view text, Padding padding = Padding::Required);

std::string base64_encode(std::string_view bytes);

}  // namespace tivask::terminal
