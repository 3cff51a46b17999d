#pragma once
// Colour values shared by the settings record, the theme record and the
// engine configuration: three 8-bit channels, and the same with alpha.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tivask::settings {

struct RgbColor {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend bool operator==(const RgbColor&, const RgbColor&) = default;

  // 0xRRGGBB, the form the colour tables are written in.
  static constexpr RgbColor from_hex(std::uint32_t rgb) {
    return RgbColor{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                    static_cast<std::uint8_t>(rgb)};
  }
};

struct RgbaColor {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  friend bool operator==(const RgbaColor&, const RgbaColor&) = default;

  // 0xRRGGBBAA.
  static constexpr RgbaColor from_hex(std::uint32_t rgba) {
    return RgbaColor{static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                     static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
  }
  static constexpr RgbaColor opaque(RgbColor c) { return RgbaColor{c.r, c.g, c.b, 255}; }
  constexpr RgbColor rgb() const { return RgbColor{r, g, b}; }
};

// The value of an ASCII hexadecimal digit of either case, or -1.
int hex_digit_value(char c);

// "#rrggbb" or "0xrrggbb" (lower-case x), digits in either case; the form
// colours take in the engine configuration.
std::optional<RgbColor> parse_rgb_text(std::string_view text);

// "rrggbb" in lower case (tests and diagnostics).
std::string to_hex(RgbColor color);
// "rrggbbaa".
std::string to_hex(RgbaColor color);

}  // namespace tivask::settings
