#pragma once
// A cell colour: a named slot of the terminal's colour table, an RGB triple or
// a 256-colour palette index, packed into four bytes.

#include <cstdint>

namespace tivask::terminal {

// Slots of the 269-entry colour table beyond the 256 indexed colours.
namespace named_color {
inline constexpr uint16_t Foreground = 256;
inline constexpr uint16_t Background = 257;
inline constexpr uint16_t Cursor = 258;
inline constexpr uint16_t DimBlack = 259;
inline constexpr uint16_t BrightForeground = 267;
inline constexpr uint16_t DimForeground = 268;
inline constexpr uint16_t Count = 269;
}  // namespace named_color

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  constexpr bool operator==(const Rgb&) const = default;
};

class Color {
 public:
  enum class Kind : uint8_t { Named, Rgb, Indexed };

  constexpr Color() : Color(Named(named_color::Foreground)) {}

  static constexpr Color Named(uint16_t slot) {
    return Color(Kind::Named, static_cast<uint8_t>(slot & 0xFF), static_cast<uint8_t>(slot >> 8), 0);
  }
  static constexpr Color FromRgb(uint8_t r, uint8_t g, uint8_t b) { return Color(Kind::Rgb, r, g, b); }
  static constexpr Color Indexed(uint8_t index) { return Color(Kind::Indexed, index, 0, 0); }

  constexpr Kind kind() const { return kind_; }
  constexpr uint16_t named() const { return static_cast<uint16_t>(a_ | (b_ << 8)); }
  constexpr Rgb rgb() const { return Rgb{a_, b_, c_}; }
  constexpr uint8_t index() const { return a_; }

  constexpr bool operator==(const Color&) const = default;

 private:
  constexpr Color(Kind k, uint8_t a, uint8_t b, uint8_t c) : kind_(k), a_(a), b_(b), c_(c) {}
  Kind kind_;
  uint8_t a_, b_, c_;
};

static_assert(sizeof(Color) == 4);

}  // namespace tivask::terminal
