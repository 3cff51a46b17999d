#pragma once
// Reading the process environment. Writing it is only done at start-up, before
// a second thread exists; children get their environment built as arrays.

#include <optional>
#include <string>
#include <string_view>

namespace tivask {

// The variable's value, or none when it is unset.
std::optional<std::string> env_var(const char* name);

// The variable's value when it is set and not empty.
std::optional<std::string> env_nonempty(const char* name);

// The first of `primary`, `legacy` that is set (the product name before its
// legacy twin).
std::optional<std::string> env_var_with_twin(const char* primary, const char* legacy);

// True when `text` is valid UTF-8 (no overlongs, no surrogates, <= U+10FFFF).
bool is_valid_utf8(std::string_view text);

}  // namespace tivask
