#pragma once
// A built-in US keyboard layout: the answers the Windows layout functions give
// on a US layout, for building win32 input records without a Windows layout
// service.

#include <cstdint>
#include <optional>
#include <string>

namespace tivask::input {

// Layout shift-state flags of a character's key (as VkKeyScanW reports them).
inline constexpr std::uint8_t layout_shift = 1;
inline constexpr std::uint8_t layout_control = 2;
inline constexpr std::uint8_t layout_alt = 4;

struct LayoutKey {
  std::uint16_t virtual_key = 0;
  std::uint8_t shift_state = 0;
};

// The scan code of a virtual key (MapVirtualKeyW, map type 0); 0 when unknown.
std::uint32_t us_scan_code(std::uint16_t virtual_key);

// The key and shift state that type `ch` (VkKeyScanW); none when no key does.
std::optional<LayoutKey> us_key_for_char(char32_t ch);

struct HeldKeys {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// The UTF-16 units a key produces with the held keys (ToUnicode); empty when
// it produces none.
std::u16string us_key_text(std::uint16_t virtual_key, HeldKeys held);

}  // namespace tivask::input
