#pragma once
// Standard Base64 (RFC 4648 alphabet with "+" and "/"), "=" completing the
// last group. Decoding is strictly canonical where the sender always pads,
// lenient about missing padding where it may not.

#include <optional>
#include <string>
#include <string_view>

namespace tivask {

enum class Base64Padding { Required, Optional };

std::string base64_encode(std::string_view bytes);

// The decoded bytes, or none when `text` is not canonical Base64 (stray
// bytes, wrong padding, non-zero bits left in the last character).
std::optional<std::string> base64_decode(std::string_view text, Base64Padding padding = Base64Padding::Required);

}  // namespace tivask
