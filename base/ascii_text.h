#pragma once
// ASCII-only text helpers: names of shells, variables, settings keys and
// file extensions compare without regard to ASCII case, whatever the locale.

#include <string>
#include <string_view>

namespace tivask {

char ascii_lower(char c);
bool is_ascii_alnum(char c);
// Blank, tab, CR, LF, VT or FF.
bool is_ascii_space(char c);
std::string ascii_lowercase(std::string_view text);
bool ascii_equal_ignore_case(std::string_view a, std::string_view b);
// Without leading and trailing blanks, tabs, CR, LF, VT and FF.
std::string_view trim_ascii_space(std::string_view text);
// Empty or only such blanks.
bool is_ascii_blank(std::string_view text);

}  // namespace tivask
