// ANSI and DEC private modes.
#include "base/log.h"
#include "tivask_terminal/term/log_targets.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

using log_target::kTerm;

void Term::set_mode(uint16_t m) {
  discard_continuation();
  switch (m) {
    case 4:
      log::trace(kTerm, "Setting public mode: Insert");
      mode_ |= TermMode::INSERT;
      break;
    case 20:
      log::trace(kTerm, "Setting public mode: LineFeedNewLine");
      mode_ |= TermMode::LINE_FEED_NEW_LINE;
      break;
    default: log::debug(kTerm, "Ignoring unknown mode {} in set_mode", m); break;
  }
}

void Term::unset_mode(uint16_t m) {
  discard_continuation();
  switch (m) {
    case 4:
      mode_ &= ~TermMode::INSERT;
      damage_.mark_fully_damaged();
      break;
    case 20: mode_ &= ~TermMode::LINE_FEED_NEW_LINE; break;
    default: log::debug(kTerm, "Ignoring unknown mode {} in unset_mode", m); break;
  }
}

namespace {

bool is_traced_private_mode(uint16_t m) {
  switch (m) {
    case 1: case 3: case 6: case 7: case 12: case 25: case 1000: case 1002: case 1003: case 1004:
    case 1005: case 1006: case 1007: case 1042: case 1049: case 2004: case 2026:
      return true;
    default:
      return false;
  }
}

// Whether a change of the mouse modes changes what the view must report.
bool mouse_protocol_changed(TermMode before, TermMode after) {
  const bool reporting_before = any(before, TermMode::MOUSE_MODE);
  const bool reporting_after = any(after, TermMode::MOUSE_MODE);
  const TermMode encodings = TermMode::UTF8_MOUSE | TermMode::SGR_MOUSE;
  return reporting_before != reporting_after || (before & encodings) != (after & encodings);
}

}  // namespace

bool Term::set_private_mode(uint16_t m) {
  if (is_traced_private_mode(m)) log::trace(kTerm, "Setting private mode: {}", m);
  const TermMode before = mode_;
  auto mouse = [&](TermMode flag) {
    mode_ = (mode_ & ~TermMode::MOUSE_MODE) | flag;
    send_event(event::MouseCursorDirty{});
  };
  switch (m) {
    case 1: mode_ |= TermMode::APP_CURSOR; break;
    case 3:
      set_scrolling_region(1, std::nullopt);
      grid_.reset_screen();
      damage_.mark_fully_damaged();
      break;
    case 6:
      mode_ |= TermMode::ORIGIN;
      goto_pos(Line(0), Column(0));
      break;
    case 7: mode_ |= TermMode::LINE_WRAP; break;
    case 12:
      cursor_blinking_override_ = true;
      send_event(event::CursorBlinkingChange{});
      break;
    case 25: mode_ |= TermMode::SHOW_CURSOR; break;
    case 1000: mouse(TermMode::MOUSE_REPORT_CLICK); break;
    case 1002: mouse(TermMode::MOUSE_DRAG); break;
    case 1003: mouse(TermMode::MOUSE_MOTION); break;
    case 1004: mode_ |= TermMode::FOCUS_IN_OUT; break;
    case 1005: mode_ = (mode_ & ~TermMode::SGR_MOUSE) | TermMode::UTF8_MOUSE; break;
    case 1006: mode_ = (mode_ & ~TermMode::UTF8_MOUSE) | TermMode::SGR_MOUSE; break;
    case 1007: mode_ |= TermMode::ALTERNATE_SCROLL; break;
    case 1042: mode_ |= TermMode::URGENCY_HINTS; break;
    case 1049:
      if (!any(mode_, TermMode::ALT_SCREEN)) swap_alternate_screen();
      break;
    case 2004: mode_ |= TermMode::BRACKETED_PASTE; break;
    case 2026: return true;
    case 80: mode_ |= TermMode::SIXEL_DISPLAY; break;
    case 1070: break;
    case 2031: mode_ |= TermMode::COLOR_SCHEME_UPDATES; break;
    case 8452: mode_ |= TermMode::SIXEL_CURSOR_RIGHT; break;
    case 9001: mode_ |= TermMode::WIN32_INPUT_MODE; break;
    default: log::debug(kTerm, "Ignoring unknown mode {} in set_private_mode", m); break;
  }
  if ((m == 1000 || m == 1002 || m == 1003 || m == 1005 || m == 1006) && mouse_protocol_changed(before, mode_))
    ++mode_generation_;
  return false;
}

void Term::unset_private_mode(uint16_t m) {
  if (is_traced_private_mode(m)) log::trace(kTerm, "Unsetting private mode: {}", m);
  const TermMode before = mode_;
  auto mouse = [&](TermMode flag) {
    mode_ &= ~flag;
    send_event(event::MouseCursorDirty{});
  };
  switch (m) {
    case 1: mode_ &= ~TermMode::APP_CURSOR; break;
    case 3:
      set_scrolling_region(1, std::nullopt);
      grid_.reset_screen();
      damage_.mark_fully_damaged();
      break;
    case 6: mode_ &= ~TermMode::ORIGIN; break;
    case 7: mode_ &= ~TermMode::LINE_WRAP; break;
    case 12:
      cursor_blinking_override_ = false;
      send_event(event::CursorBlinkingChange{});
      break;
    case 25: mode_ &= ~TermMode::SHOW_CURSOR; break;
    case 1000: mouse(TermMode::MOUSE_REPORT_CLICK); break;
    case 1002: mouse(TermMode::MOUSE_DRAG); break;
    case 1003: mouse(TermMode::MOUSE_MOTION); break;
    case 1004: mode_ &= ~TermMode::FOCUS_IN_OUT; break;
    case 1005: mode_ &= ~TermMode::UTF8_MOUSE; break;
    case 1006: mode_ &= ~TermMode::SGR_MOUSE; break;
    case 1007: mode_ &= ~TermMode::ALTERNATE_SCROLL; break;
    case 1042: mode_ &= ~TermMode::URGENCY_HINTS; break;
    case 1049:
      if (any(mode_, TermMode::ALT_SCREEN)) swap_alternate_screen();
      break;
    case 2004: mode_ &= ~TermMode::BRACKETED_PASTE; break;
    case 2026: resolve_redraw_anchor(); break;
    case 80: mode_ &= ~TermMode::SIXEL_DISPLAY; break;
    case 1070: break;
    case 2031: mode_ &= ~TermMode::COLOR_SCHEME_UPDATES; break;
    case 8452: mode_ &= ~TermMode::SIXEL_CURSOR_RIGHT; break;
    case 9001: mode_ &= ~TermMode::WIN32_INPUT_MODE; break;
    default: log::debug(kTerm, "Ignoring unknown mode {} in unset_private_mode", m); break;
  }
  if ((m == 1000 || m == 1002 || m == 1003 || m == 1005 || m == 1006) && mouse_protocol_changed(before, mode_))
    ++mode_generation_;
}

}  // namespace tivask::terminal
