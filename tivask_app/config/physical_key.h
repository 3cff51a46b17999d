#pragma once
// Physical key positions (UI Events code values such as "KeyA", "Digit1",
// "NumpadEnter"), as a binding's integer scan code names them.

#include <cstdint>
#include <string>
#include <string_view>

namespace tivask::config {

enum class NativeKeyKind : std::uint8_t { unidentified, android, macos, windows, xkb };

// A platform key code that has no name.
struct NativeKeyCode {
  NativeKeyKind kind = NativeKeyKind::unidentified;
  std::uint32_t code = 0;  // 16 bits for macos and windows
  friend bool operator==(const NativeKeyCode&, const NativeKeyCode&) = default;
};

struct PhysicalKey {
  std::string code;      // the position's name; empty when unidentified
  NativeKeyCode native;  // when unidentified

  friend bool operator==(const PhysicalKey&, const PhysicalKey&) = default;
};

// Windows set-1 scan codes (extended keys as 0xE0nn) to positions. An unknown
// code is an unidentified Windows key that keeps the low 16 bits.
PhysicalKey scancode_to_physical_key(std::uint32_t scancode);

// "Digit0" .. "Digit9".
PhysicalKey digit_physical_key(int digit);

}  // namespace tivask::config
