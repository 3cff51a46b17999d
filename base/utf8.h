#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tivask {

// Length of the longest prefix of `bytes` that is valid UTF-8, and whether
// what follows it is only the start of a character cut off at the end (as
// opposed to an invalid sequence).
struct Utf8Prefix {
  std::size_t valid = 0;
  bool rest_incomplete = false;
};
Utf8Prefix utf8_valid_prefix(std::string_view bytes);

// The largest n <= max such that `text`[0, n) ends on a character boundary;
// `text` must be valid UTF-8.
std::size_t utf8_piece_end(std::string_view text, std::size_t max);

// Byte offset of the first invalid UTF-8 sequence, or none when `text` is valid.
std::optional<std::size_t> utf8_error_offset(std::string_view text);

// A description of the first invalid sequence in the style of a decoder error
// ("invalid utf-8 sequence of 1 bytes from index 3"), or empty when valid.
std::string utf8_error_description(std::string_view text);

// Appends the UTF-8 form of `c` to `out`.
void append_utf8(std::string& out, char32_t c);

// Decodes the character at `pos` and advances `pos` past it; an invalid byte
// decodes as U+FFFD and advances by one.
char32_t next_char(std::string_view text, std::size_t& pos);

}  // namespace tivask
