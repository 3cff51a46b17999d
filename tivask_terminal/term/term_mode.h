#pragma once

#include <cstdint>
#include <string>

#include "tivask_terminal/bit_flags.h"

namespace tivask::terminal {

enum class TermMode : uint32_t {
  NONE = 0x0,
  SHOW_CURSOR = 0x1,
  APP_CURSOR = 0x2,
  APP_KEYPAD = 0x4,
  MOUSE_REPORT_CLICK = 0x8,
  BRACKETED_PASTE = 0x10,
  SGR_MOUSE = 0x20,
  MOUSE_MOTION = 0x40,
  LINE_WRAP = 0x80,
  LINE_FEED_NEW_LINE = 0x100,
  ORIGIN = 0x200,
  INSERT = 0x400,
  FOCUS_IN_OUT = 0x800,
  ALT_SCREEN = 0x1000,
  MOUSE_DRAG = 0x2000,
  UTF8_MOUSE = 0x4000,
  ALTERNATE_SCROLL = 0x8000,
  VI = 0x10000,
  URGENCY_HINTS = 0x20000,
  DISAMBIGUATE_ESC_CODES = 0x40000,
  REPORT_EVENT_TYPES = 0x80000,
  REPORT_ALTERNATE_KEYS = 0x100000,
  REPORT_ALL_KEYS_AS_ESC = 0x200000,
  REPORT_ASSOCIATED_TEXT = 0x400000,
  WIN32_INPUT_MODE = 0x800000,
  COLOR_SCHEME_UPDATES = 0x1000000,
  SIXEL_DISPLAY = 0x2000000,
  SIXEL_CURSOR_RIGHT = 0x4000000,
  MOUSE_MODE = 0x2048,
  KITTY_KEYBOARD_PROTOCOL = 0x7C0000,
  ANY = 0xFFFFFFFF,
};

template <>
struct enable_bit_flags<TermMode> : std::true_type {};

inline constexpr TermMode kDefaultTermMode =
    TermMode::SHOW_CURSOR | TermMode::LINE_WRAP | TermMode::ALTERNATE_SCROLL | TermMode::URGENCY_HINTS;

// "TermMode(SHOW_CURSOR | LINE_WRAP | ...)", unnamed bits as one hex number.
std::string debug_string(TermMode mode);

}  // namespace tivask::terminal
