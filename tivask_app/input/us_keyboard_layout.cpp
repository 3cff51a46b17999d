#include "tivask_app/input/us_keyboard_layout.h"

#include <array>
#include <string_view>

namespace tivask::input {
namespace {

struct ScanEntry {
  std::uint16_t vk;
  std::uint8_t scan;
};

constexpr ScanEntry scan_codes[] = {
    {0x08, 0x0E}, {0x09, 0x0F}, {0x0D, 0x1C}, {0x1B, 0x01}, {0x20, 0x39},
    {0x21, 0x49}, {0x22, 0x51}, {0x23, 0x4F}, {0x24, 0x47}, {0x25, 0x4B}, {0x26, 0x48},
    {0x27, 0x4D}, {0x28, 0x50}, {0x2D, 0x52}, {0x2E, 0x53},
    {0x30, 0x0B}, {0x31, 0x02}, {0x32, 0x03}, {0x33, 0x04}, {0x34, 0x05},
    {0x35, 0x06}, {0x36, 0x07}, {0x37, 0x08}, {0x38, 0x09}, {0x39, 0x0A},
    {0x70, 0x3B}, {0x71, 0x3C}, {0x72, 0x3D}, {0x73, 0x3E}, {0x74, 0x3F}, {0x75, 0x40},
    {0x76, 0x41}, {0x77, 0x42}, {0x78, 0x43}, {0x79, 0x44}, {0x7A, 0x57}, {0x7B, 0x58},
    {0x7C, 0x64}, {0x7D, 0x65}, {0x7E, 0x66}, {0x7F, 0x67}, {0x80, 0x68}, {0x81, 0x69},
    {0x82, 0x6A}, {0x83, 0x6B}, {0x84, 0x6C}, {0x85, 0x6D}, {0x86, 0x6E}, {0x87, 0x76},
    {0xBA, 0x27}, {0xBB, 0x0D}, {0xBC, 0x33}, {0xBD, 0x0C}, {0xBE, 0x34}, {0xBF, 0x35},
    {0xC0, 0x29}, {0xDB, 0x1A}, {0xDC, 0x2B}, {0xDD, 0x1B}, {0xDE, 0x28},
};

// Letter scan codes in alphabetical order (A..Z).
constexpr std::array<std::uint8_t, 26> letter_scan_codes = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

// Punctuation keys of the US layout: unshifted and shifted character.
struct SymbolKey {
  std::uint16_t vk;
  char plain;
  char shifted;
};

constexpr SymbolKey symbol_keys[] = {
    {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'}, {0xBE, '.', '>'},
    {0xBF, '/', '?'}, {0xC0, '`', '~'}, {0xDB, '[', '{'}, {0xDC, '\\', '|'}, {0xDD, ']', '}'},
    {0xDE, '\'', '"'}, {0x20, ' ', ' '},
};

constexpr std::string_view shifted_digits = ")!@#$%^&*(";

}  // namespace

std::uint32_t us_scan_code(std::uint16_t vk) {
  if (vk >= 'A' && vk <= 'Z') return letter_scan_codes[vk - 'A'];
  for (const auto& entry : scan_codes) {
    if (entry.vk == vk) return entry.scan;
  }
  return 0;
}

std::optional<LayoutKey> us_key_for_char(char32_t ch) {
  if (ch >= 'a' && ch <= 'z') return LayoutKey{static_cast<std::uint16_t>(ch - 'a' + 'A'), 0};
  if (ch >= 'A' && ch <= 'Z') return LayoutKey{static_cast<std::uint16_t>(ch), layout_shift};
  if (ch >= '0' && ch <= '9') return LayoutKey{static_cast<std::uint16_t>(ch), 0};
  for (std::size_t i = 0; i < shifted_digits.size(); ++i) {
    if (static_cast<char32_t>(shifted_digits[i]) == ch) return LayoutKey{static_cast<std::uint16_t>('0' + i), layout_shift};
  }
  for (const auto& key : symbol_keys) {
    if (static_cast<char32_t>(key.plain) == ch) return LayoutKey{key.vk, 0};
    if (static_cast<char32_t>(key.shifted) == ch) return LayoutKey{key.vk, layout_shift};
  }
  if (ch == '\r') return LayoutKey{0x0D, 0};
  if (ch == '\t') return LayoutKey{0x09, 0};
  if (ch == 0x1B) return LayoutKey{0x1B, 0};
  if (ch == 0x08) return LayoutKey{0x08, 0};
  return std::nullopt;
}

std::u16string us_key_text(std::uint16_t vk, HeldKeys held) {
  // Control with Alt is AltGr, which produces nothing on a US layout.
  if (held.control && held.alt) return {};
  if (vk == 0x0D) {
    if (held.control) return held.shift ? u"" : u"\n";
    return u"\r";
  }
  if (vk >= 'A' && vk <= 'Z') {
    if (held.control) return std::u16string(1, static_cast<char16_t>(vk - 'A' + 1));
    return std::u16string(1, static_cast<char16_t>(held.shift ? vk : vk - 'A' + 'a'));
  }
  if (held.control) return {};
  if (vk >= '0' && vk <= '9') {
    return std::u16string(1, static_cast<char16_t>(held.shift ? shifted_digits[vk - '0'] : vk));
  }
  for (const auto& key : symbol_keys) {
    if (key.vk == vk) return std::u16string(1, static_cast<char16_t>(held.shift ? key.shifted : key.plain));
  }
  if (vk == 0x09) return u"\t";
  if (vk == 0x1B) return u"\x1b";
  if (vk == 0x08) return u"\b";
  return {};
}

}  // namespace tivask::input
