#include "tivask_settings/rgb_color.h"

#include <fmt/format.h>

namespace tivask::settings {

int hex_digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<RgbColor> parse_rgb_text(std::string_view text) {
  if (text.size() == 8 && text.starts_with("0x")) {
    text.remove_prefix(2);
  } else if (text.size() == 7 && text.front() == '#') {
    text.remove_prefix(1);
  } else {
    return std::nullopt;
  }
  std::uint32_t rgb = 0;
  for (const char c : text) {
    const int digit = hex_digit_value(c);
    if (digit < 0) return std::nullopt;
    rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
  }
  return RgbColor::from_hex(rgb);
}

std::string to_hex(RgbColor color) { return fmt::format("{:02x}{:02x}{:02x}", color.r, color.g, color.b); }

std::string to_hex(RgbaColor color) {
  return fmt::format("{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

}  // namespace tivask::settings
