#pragma once
// The few Unicode character classes the settings texts are judged by:
// white space (trimming, tokens) and control characters.

#include <cstddef>
#include <string_view>

#include "base/unicode_whitespace.h"
#include "base/utf8.h"

namespace tivask::settings {

using tivask::is_unicode_whitespace;
using tivask::next_char;

// U+0000 to U+001F and U+007F to U+009F.
bool is_control_char(char32_t c);

// `text` without Unicode white space at either end. Bytes that are not valid
// UTF-8 count as ordinary characters.
inline std::string_view trim_unicode(std::string_view text) { return trim_unicode_whitespace(text); }

// Number of Unicode scalar values (an invalid byte counts as one).
std::size_t count_chars(std::string_view text);

// True when any character of `text` satisfies `predicate`.
template <class Predicate>
bool any_char(std::string_view text, Predicate predicate);

template <class Predicate>
bool any_char(std::string_view text, Predicate predicate) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (predicate(next_char(text, pos))) return true;
  }
  return false;
}

inline bool has_control_char(std::string_view text) { return any_char(text, is_control_char); }

}  // namespace tivask::settings
