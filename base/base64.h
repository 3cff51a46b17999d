#pragma once
// Standard Base64 (RFC 4648 alphabet with "+" and "/").

#include <optional>
#include <string>
#include <string_view>

namespace tivask {

std::string base64_encode(std::string_view bytes);

// Strict decoding: length a multiple of four, padding required and canonical
// (unused bits zero), no other bytes. None when the text does not decode.
std::optional<std::string> base64_decode(std::string_view text);

// Bytes that `base64_decode` of `encoded_length` bytes of text yields at most.
inline std::size_t base64_decoded_size(std::size_t encoded_length) { return encoded_length / 4 * 3; }

}  // namespace tivask
