#pragma once
// UTF-8 helpers for texts that arrive as raw bytes (paths, arguments, pipes).

#include <cstddef>
#include <string>
#include <string_view>

namespace tivask::app {

// Invalid sequences replaced by U+FFFD.
std::string to_utf8_lossy(std::string_view bytes);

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

}  // namespace tivask::app
