#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tivask {

// Byte offset of the first invalid UTF-8 sequence, or none when `text` is valid.
std::optional<std::size_t> utf8_error_offset(std::string_view text);

// A description of the first invalid sequence in the style of a decoder error
// ("invalid utf-8 sequence of 1 bytes from index 3"), or empty when valid.
std::string utf8_error_description(std::string_view text);

}  // namespace tivask
