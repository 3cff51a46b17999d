#include "tivask_terminal/term/term_mode.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace tivask::terminal {

std::string debug_string(TermMode mode) {
  static constexpr std::array<std::pair<TermMode, const char*>, 27> kNames{{
      {TermMode::SHOW_CURSOR, "SHOW_CURSOR"},
      {TermMode::APP_CURSOR, "APP_CURSOR"},
      {TermMode::APP_KEYPAD, "APP_KEYPAD"},
      {TermMode::MOUSE_REPORT_CLICK, "MOUSE_REPORT_CLICK"},
      {TermMode::BRACKETED_PASTE, "BRACKETED_PASTE"},
      {TermMode::SGR_MOUSE, "SGR_MOUSE"},
      {TermMode::MOUSE_MOTION, "MOUSE_MOTION"},
      {TermMode::LINE_WRAP, "LINE_WRAP"},
      {TermMode::LINE_FEED_NEW_LINE, "LINE_FEED_NEW_LINE"},
      {TermMode::ORIGIN, "ORIGIN"},
      {TermMode::INSERT, "INSERT"},
      {TermMode::FOCUS_IN_OUT, "FOCUS_IN_OUT"},
      {TermMode::ALT_SCREEN, "ALT_SCREEN"},
      {TermMode::MOUSE_DRAG, "MOUSE_DRAG"},
      {TermMode::UTF8_MOUSE, "UTF8_MOUSE"},
      {TermMode::ALTERNATE_SCROLL, "ALTERNATE_SCROLL"},
      {TermMode::VI, "VI"},
      {TermMode::URGENCY_HINTS, "URGENCY_HINTS"},
      {TermMode::DISAMBIGUATE_ESC_CODES, "DISAMBIGUATE_ESC_CODES"},
      {TermMode::REPORT_EVENT_TYPES, "REPORT_EVENT_TYPES"},
      {TermMode::REPORT_ALTERNATE_KEYS, "REPORT_ALTERNATE_KEYS"},
      {TermMode::REPORT_ALL_KEYS_AS_ESC, "REPORT_ALL_KEYS_AS_ESC"},
      {TermMode::REPORT_ASSOCIATED_TEXT, "REPORT_ASSOCIATED_TEXT"},
      {TermMode::WIN32_INPUT_MODE, "WIN32_INPUT_MODE"},
      {TermMode::COLOR_SCHEME_UPDATES, "COLOR_SCHEME_UPDATES"},
      {TermMode::SIXEL_DISPLAY, "SIXEL_DISPLAY"},
      {TermMode::SIXEL_CURSOR_RIGHT, "SIXEL_CURSOR_RIGHT"},
  }};
  std::string inner;
  uint32_t rest = bits(mode);
  for (const auto& [flag, name] : kNames) {
    if (!any(mode, flag)) continue;
    if (!inner.empty()) inner += " | ";
    inner += name;
    rest &= ~bits(flag);
  }
  if (rest != 0) {
    if (!inner.empty()) inner += " | ";
    inner += fmt::format("0x{:x}", rest);
  }
  if (inner.empty()) inner = "0x0";
  return "TermMode(" + inner + ")";
}

}  // namespace tivask::terminal
