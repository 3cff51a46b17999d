#pragma once
// Moving top-level keys of a TOML document into sections by editing its text,
// so that comments and layout stay: a key moves with the comment lines right
// above it; keys defined by [headers] have their headers renamed.

#include <expected>
#include <string>
#include <string_view>

namespace tivask::config {

struct KeyMove {
  std::string_view key;          // top-level key
  std::string_view section;      // section it moves into (created when absent)
  std::string_view section_key;  // its name there
};

// Applies one move; a document without the key comes back unchanged. Errors
// are texts ("TOML parsing error: …", or why the key cannot move).
std::expected<std::string, std::string> move_toml_key(std::string_view text, const KeyMove& move);

}  // namespace tivask::config
