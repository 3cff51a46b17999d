#pragma once
// Trimming of the Unicode White_Space characters (tab to carriage return,
// space, U+0085, U+00A0, U+1680, U+2000-U+200A, U+2028, U+2029, U+202F,
// U+205F, U+3000) from UTF-8 text.

#include <string_view>

namespace tivask {

bool is_unicode_whitespace(char32_t c);

// `text` without Unicode white space at either end. Bytes that are not valid
// UTF-8 count as ordinary characters.
std::string_view trim_unicode_whitespace(std::string_view text);

}  // namespace tivask
