#pragma once
// One key event in the form the kitty keyboard protocol and the win32 input
// records encode, and the encoder of that event for a pane's modes.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "tivask_app/input/input_modes.h"

namespace tivask::input {

enum class NamedKey {
  escape, enter, tab, backspace,
  arrow_up, arrow_down, arrow_left, arrow_right,
  home, end, insert, delete_key, page_up, page_down,
  space,
  f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
};

// A named key, or a character key holding a short string.
using EventKey = std::variant<NamedKey, std::string>;

enum class KeyEventLocation { standard, left, right, numpad };

struct TerminalKeyEvent {
  EventKey logical_key = NamedKey::escape;
  EventKey base_key = NamedKey::escape;
  std::optional<std::string> text;
  // Used only by win32 input records.
  std::uint32_t control_key_state = 0;
  std::uint16_t virtual_key = 0;
  std::uint16_t repeat_count = 1;
  std::uint16_t fallback_char = 0;
  std::uint8_t scan_code = 0;
  bool released = false;
  bool repeat = false;
  KeyEventLocation location = KeyEventLocation::standard;
};

struct KeyEventModifiers {
  bool shift = false;
  bool alt = false;
  bool control = false;
  bool super_key = false;
};

// The bytes of one event: win32 records while the pane takes them and no kitty
// flag is set, else the kitty protocol form. Empty when the key has no encoding
// in this mode.
std::string build_key_sequence(const TerminalKeyEvent& event, KeyEventModifiers modifiers, InputModes modes);

// One win32 input record: CSI Vk;Sc;Uc;Kd;Cs;Rc _.
std::string win32_record(std::uint16_t vk, std::uint32_t scan, std::uint32_t unit, bool down, std::uint32_t control_state,
                         std::uint32_t repeat);

// Win32 control key state bits.
inline constexpr std::uint32_t win32_shift_pressed = 0x10;
inline constexpr std::uint32_t win32_left_alt_pressed = 0x02;
inline constexpr std::uint32_t win32_left_ctrl_pressed = 0x08;

}  // namespace tivask::input
