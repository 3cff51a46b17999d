#pragma once
// Strict decimal numbers (side-channel fields, command-line values): an
// optional sign, then digits only, within the type's range.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tivask {

// "-" is admitted for signed types only.
template <class T>
std::optional<T> parse_decimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || (std::is_signed_v<T> && text.front() == '-'))) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  if (negative) {
    // Parse with the sign so the type's minimum still fits.
    std::string buffer = "-";
    buffer.append(text);
    T value{};
    const auto [end, error] = std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc() || end != buffer.data() + buffer.size()) return std::nullopt;
    return value;
  }
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace tivask
