#pragma once
// The few Unicode operations that key names, keystroke strings and binding
// words need: full case mapping (so "İ" lowers to two scalars and "ß" uppers to
// "SS") and counting scalar values rather than bytes.

#include <string>
#include <string_view>

namespace tivask::config {

// Full Unicode lower-casing, language-neutral.
std::string unicode_lower(std::string_view text);

// Full Unicode upper-casing, language-neutral.
std::string unicode_upper(std::string_view text);

// Lower-cases the letters A to Z only.
std::string ascii_lower(std::string_view text);

// The text's Unicode scalar values (an invalid byte decodes as U+FFFD).
std::u32string code_points(std::string_view text);

// The number of scalar values in `text`.
std::size_t code_point_count(std::string_view text);

// The UTF-8 form of one scalar value.
std::string utf8_encode(char32_t code_point);

// Unicode white space, as trimming and splitting of words use it.
bool is_unicode_space(char32_t code_point);

// `text` without Unicode white space at either end.
std::string_view trim_unicode_space(std::string_view text);

}  // namespace tivask::config
