#include "tivask_terminal/term/color_spec.h"

#include <cstdint>

namespace tivask::terminal {

namespace {

std::optional<uint32_t> hex_value(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  uint32_t value = 0;
  for (char ch : digits) {
    uint32_t d;
    if (ch >= '0' && ch <= '9') {
      d = static_cast<uint32_t>(ch - '0');
    } else if (ch >= 'a' && ch <= 'f') {
      d = static_cast<uint32_t>(ch - 'a' + 10);
    } else if (ch >= 'A' && ch <= 'F') {
      d = static_cast<uint32_t>(ch - 'A' + 10);
    } else {
      return std::nullopt;
    }
    value = value * 16 + d;
  }
  return value;
}

// One to four hex digits, scaled to 8 bits.
std::optional<uint8_t> scaled_channel(std::string_view digits) {
  if (digits.size() > 4) return std::nullopt;
  const std::optional<uint32_t> v = hex_value(digits);
  if (!v) return std::nullopt;
  const uint32_t max = (1u << (4 * digits.size())) - 1;
  return static_cast<uint8_t>(*v * 255 / max);
}

std::optional<Rgb> parse_rgb_form(std::string_view body) {
  uint8_t channels[3];
  for (int i = 0; i < 3; ++i) {
    const std::size_t slash = body.find('/');
    if ((i < 2) != (slash != std::string_view::npos)) return std::nullopt;
    const std::optional<uint8_t> c = scaled_channel(body.substr(0, slash));
    if (!c) return std::nullopt;
    channels[i] = *c;
    if (i < 2) body.remove_prefix(slash + 1);
  }
  return Rgb{channels[0], channels[1], channels[2]};
}

// Three parts of a third of the length each (the last takes the rest); each
// keeps its two most significant digits.
std::optional<Rgb> parse_hash_form(std::string_view digits) {
  if (digits.size() < 3 || !hex_value(digits)) return std::nullopt;
  const std::size_t third = digits.size() / 3;
  const std::string_view parts[3] = {digits.substr(0, third), digits.substr(third, third), digits.substr(2 * third)};
  uint8_t channels[3];
  for (int i = 0; i < 3; ++i) {
    const std::string_view part = parts[i].substr(0, 2);
    const uint32_t v = *hex_value(part);
    channels[i] = static_cast<uint8_t>(part.size() == 1 ? v * 16 : v);
  }
  return Rgb{channels[0], channels[1], channels[2]};
}

}  // namespace

std::optional<Rgb> parse_color_spec(std::string_view text) {
  if (text.starts_with("rgb:")) return parse_rgb_form(text.substr(4));
  if (text.starts_with("#")) return parse_hash_form(text.substr(1));
  return std::nullopt;
}

}  // namespace tivask::terminal
