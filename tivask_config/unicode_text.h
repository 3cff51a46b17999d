#pragma once
// Full Unicode case mapping for configuration words, key names and keystroke
// strings (so "İ" lowers to two scalars and "ß" uppers to "SS"), and scalar values.

#include <string>
#include <string_view>

namespace tivask::config {

// Full Unicode lower-casing, language-neutral.
std::string full_case_lower(std::string_view text);

// Full Unicode upper-casing, language-neutral.
std::string full_case_upper(std::string_view text);

// The text's Unicode scalar values (an invalid byte decodes as U+FFFD).
std::u32string code_points(std::string_view text);

// The UTF-8 form of one scalar value.
std::string utf8_encode(char32_t code_point);

}  // namespace tivask::config
