#include "tivask_terminal/term/term_dispatch.h"

#include <fmt/format.h>

#include "base/log.h"
#include "tivask_terminal/term/log_targets.h"
#include "tivask_terminal/term/processor.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

using log_target::kDispatch;

namespace {

// First value of parameter i; `d` when missing or 0.
std::size_t arg(const vt::Params& p, std::size_t i, std::size_t d) {
  const uint16_t v = p.first(i);
  return v == 0 ? d : v;
}

}  // namespace

void TermDispatch::print(char32_t c) {
  term_.input(c);
  processor_.note_printed(c);
}

void TermDispatch::print_ascii(std::string_view run) {
  term_.input_ascii(run);
  processor_.note_printed(static_cast<unsigned char>(run.back()));
}

void TermDispatch::print_run(std::u32string_view run) {
  term_.input_run(run);
  processor_.note_printed(run.back());
}

void TermDispatch::execute(uint8_t byte) {
  switch (byte) {
    case 0x07:
      log::trace(log_target::kTerm, "Bell");
      term_.send_event(event::Bell{});
      break;
    case 0x08: term_.backspace(); break;
    case 0x09: term_.put_tab(); break;
    case 0x0A:
    case 0x0B:
    case 0x0C: term_.linefeed(); break;
    case 0x0D: term_.carriage_return(); break;
    case 0x0E: term_.set_active_charset(1); break;
    case 0x0F: term_.set_active_charset(0); break;
    case 0x1A: log::trace(log_target::kTerm, "[unimplemented] Substitute"); break;
    default: log::debug(kDispatch, "[unhandled] execute byte={:02x}", byte); break;
  }
}

void TermDispatch::esc_dispatch(const vt::Intermediates& ints, uint8_t final) {
  auto unhandled = [&] {
    log::debug(kDispatch, "[unhandled] esc_dispatch ints={}, byte={} ({:02x})", ints.to_string(),
               static_cast<char>(final), final);
  };
  if (ints.len == 1 && (final == 'B' || final == '0')) {
    const uint8_t slot_byte = ints.bytes[0];
    const int slot = slot_byte == '(' ? 0 : slot_byte == ')' ? 1 : slot_byte == '*' ? 2 : slot_byte == '+' ? 3 : -1;
    if (slot < 0) return unhandled();
    term_.configure_charset(static_cast<std::size_t>(slot), final == 'B' ? Charset::Ascii : Charset::DecSpecialGraphics);
    return;
  }
  if (ints.is('#') && final == '8') return term_.screen_alignment_pattern();
  if (!ints.empty()) return unhandled();
  switch (final) {
    case '7': term_.save_cursor_position(); break;
    case '8': term_.restore_cursor_position(); break;
    case '=': term_.set_keypad_application_mode(true); break;
    case '>': term_.set_keypad_application_mode(false); break;
    case 'D': term_.linefeed(); break;
    case 'E':
      term_.linefeed();
      term_.carriage_return();
      break;
    case 'H': term_.set_horizontal_tabstop(); break;
    case 'M': term_.reverse_index(); break;
    case 'Z': term_.report_device_attributes(std::nullopt); break;
    case '\\': break;
    case 'c': term_.reset_state(); break;
    default: unhandled(); break;
  }
}

void TermDispatch::unhandled_csi(const vt::Params& params, const vt::Intermediates& ints, uint8_t final) {
  log::debug(kDispatch, "[Unhandled CSI] action={}, params={}, intermediates={}", static_cast<char>(final),
             params.to_string(), ints.to_string());
}

void TermDispatch::csi_dispatch(const vt::Params& p, const vt::Intermediates& ints, bool ignore, uint8_t final) {
  // SGR and cursor position make up most styled output: they go straight
  // out, without the setup of the rest.
  if (!ignore && ints.empty()) {
    if (final == 'm') return sgr(p);
    if (final == 'H' || final == 'f')
      return term_.goto_pos(Line(static_cast<int32_t>(arg(p, 0, 1) - 1)), Column(static_cast<uint32_t>(arg(p, 1, 1) - 1)));
  }
  csi_dispatch_rest(p, ints, ignore, final);
}

void TermDispatch::csi_dispatch_rest(const vt::Params& p, const vt::Intermediates& ints, bool ignore, uint8_t final) {
  if (ignore) return unhandled_csi(p, ints, final);
  auto unhandled = [&] { unhandled_csi(p, ints, final); };
  Term& t = term_;
  const bool none = ints.empty();

  if (none) {
    switch (final) {
      case '@': return t.insert_blank(arg(p, 0, 1));
      case 'A': return t.move_up(arg(p, 0, 1));
      case 'B':
      case 'e': return t.move_down(arg(p, 0, 1));
      case 'C':
      case 'a': return t.move_forward(arg(p, 0, 1));
      case 'D': return t.move_backward(arg(p, 0, 1));
      case 'E': return t.move_down_and_cr(arg(p, 0, 1));
      case 'F': return t.move_up_and_cr(arg(p, 0, 1));
      case 'G':
      case '`': return t.goto_column(Column(static_cast<uint32_t>(arg(p, 0, 1) - 1)));
      case 'I': return t.move_forward_tabs(arg(p, 0, 1));
      case 'J': {
        static constexpr ClearMode kModes[] = {ClearMode::Below, ClearMode::Above, ClearMode::All, ClearMode::Saved};
        const uint16_t m = p.first(0);
        return m <= 3 ? t.clear_screen(kModes[m]) : unhandled();
      }
      case 'K': {
        static constexpr LineClearMode kModes[] = {LineClearMode::Right, LineClearMode::Left, LineClearMode::All};
        const uint16_t m = p.first(0);
        return m <= 2 ? t.clear_line(kModes[m]) : unhandled();
      }
      case 'L': return t.insert_blank_lines(arg(p, 0, 1));
      case 'M': return t.delete_lines(arg(p, 0, 1));
      case 'P': return t.delete_chars(arg(p, 0, 1));
      case 'S': return t.scroll_up_relative(t.scroll_region().start, arg(p, 0, 1));
      case 'T': return t.scroll_down_relative(t.scroll_region().start, arg(p, 0, 1));
      case 'X': return t.erase_chars(arg(p, 0, 1));
      case 'Z': return t.move_backward_tabs(arg(p, 0, 1));
      case 'b': {
        const auto c = processor_.preceding_char();
        if (!c) {
          log::debug(kDispatch, "tried to repeat with no preceding char");
          return;
        }
        const std::size_t count = arg(p, 0, 1);
        for (std::size_t k = 0; k < count; ++k) t.input(*c);
        return;
      }
      case 'd': return t.goto_line(Line(static_cast<int32_t>(arg(p, 0, 1) - 1)));
      case 'g': {
        const uint16_t m = p.first(0);
        if (m == 0) return t.clear_tabs(TabClearMode::Current);
        if (m == 3) return t.clear_tabs(TabClearMode::All);
        return unhandled();
      }
      case 'h':
        for (std::size_t i = 0; i < p.size(); ++i) t.set_mode(p.first(i));
        return;
      case 'l':
        for (std::size_t i = 0; i < p.size(); ++i) t.unset_mode(p.first(i));
        return;
      case 'n': return t.report_device_status(p.first(0));
      case 'r': {
        const std::size_t top = arg(p, 0, 1);
        std::optional<std::size_t> bottom;
        if (p.size() > 1 && p.first(1) != 0) bottom = p.first(1);
        return t.set_scrolling_region(top, bottom);
      }
      case 's': return t.save_cursor_position();
      case 't':
        switch (arg(p, 0, 1)) {
          case 14: return t.request_text_area_size_pixels();
          case 18: return t.report_text_area_size_chars();
          case 22: return t.push_title();
          case 23: return t.pop_title();
          default: return unhandled();
        }
      case 'u': return t.restore_cursor_position();
      case 'c':
        if (p.first(0) != 0) return unhandled();
        return t.report_device_attributes(std::nullopt);
      default: return unhandled();
    }
  }

  if (final == 'c') {
    if (p.first(0) != 0) return unhandled();
    return t.report_device_attributes(ints.bytes[0]);
  }
  if (ints.is('?')) {
    switch (final) {
      case 'h': {
        for (std::size_t i = 0; i < p.size(); ++i)
          if (t.set_private_mode(p.first(i))) {
            if (processor_.begin_sync()) end_run_here();
            t.capture_redraw_anchor();
          }
        return;
      }
      case 'l':
        for (std::size_t i = 0; i < p.size(); ++i) t.unset_private_mode(p.first(i));
        return;
      case 'm':
        if (p.size() >= 1 && p.first(0) == 4 && p[0].size() == 1) return;
        return unhandled();
      case 'u': return t.report_keyboard_mode();
      case 'W':
        if (p.first(0) == 5) return;
        return unhandled();
      default: return unhandled();
    }
  }
  if (ints.is(' ')) {
    if (final == 'k') {
      if (p.first(0) <= 2 && p.first(1) <= 2) return;
      return unhandled();
    }
    if (final == 'q') {
      const uint16_t v = p.first(0);
      if (v > 6) return unhandled();
      if (v == 0) return t.set_cursor_style(std::nullopt);
      static constexpr CursorShape kShapes[] = {CursorShape::Block, CursorShape::Underline, CursorShape::Beam};
      return t.set_cursor_style(CursorStyle{kShapes[(v - 1) / 2], v % 2 == 1});
    }
    return unhandled();
  }
  if (ints.is('>') && final == 'm') {
    if (arg(p, 0, 1) == 4 && p.first(1) <= 2) return;
    return unhandled();
  }
  if (ints.is('$') && final == 'p') return t.report_mode(p.first(0));
  if (ints.is('?', '$') && final == 'p') return t.report_private_mode(p.first(0));
  if (final == 'u') {
    if (ints.is('=')) return t.set_keyboard_mode(static_cast<uint8_t>(p.first(0) & 0x1F), static_cast<uint16_t>(arg(p, 1, 1)));
    if (ints.is('>')) return t.push_keyboard_mode(static_cast<uint8_t>(p.first(0) & 0x1F));
    if (ints.is('<')) return t.pop_keyboard_modes(static_cast<uint16_t>(arg(p, 0, 1)));
  }
  unhandled();
}

void TermDispatch::osc_dispatch(const std::vector<std::string_view>& params, bool bel_terminated) {
  term_.osc_dispatch(params, bel_terminated);
}

void TermDispatch::dcs_hook(const vt::Params& params, const vt::Intermediates& ints, bool ignore, uint8_t final) {
  log::debug(kDispatch, "[unhandled hook] params={}, ints: {}, ignore: {}, action: {}", params.to_string(),
             ints.to_string(), ignore, static_cast<char>(final));
}

void TermDispatch::dcs_put(uint8_t byte) { log::debug(kDispatch, "[unhandled put] byte={:02x}", byte); }

void TermDispatch::dcs_unhook() { log::debug(kDispatch, "[unhandled unhook]"); }

}  // namespace tivask::terminal
