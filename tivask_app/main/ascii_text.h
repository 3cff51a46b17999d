#pragma once
// ASCII text helpers for command-line and protocol texts: trimming white
// space and lower-casing.

#include <string>
#include <string_view>

namespace tivask::app {

inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

inline std::string trim_white_space(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kWhiteSpace);
  return std::string(text.substr(first, last - first + 1));
}

inline std::string lower_ascii(std::string text) {
  for (auto& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  return text;
}

inline bool is_blank(std::string_view text) { return text.find_first_not_of(kWhiteSpace) == std::string_view::npos; }

}  // namespace tivask::app
