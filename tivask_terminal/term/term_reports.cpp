// Answers to the program's queries and requests handed to the view. Every
// answer leaves as a TerminalEvent; nothing here writes to the shell.
#include <fmt/format.h>

#include <atomic>

#include "base/log.h"
#include "base/utf8.h"
#include "tivask_terminal/graphics/image_title.h"
#include "base/base64.h"
#include "tivask_terminal/term/log_targets.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

using log_target::kTerm;

namespace {

constexpr std::string_view kDeviceAttributesTarget = "tivask_terminal::term::sixel";
constexpr std::string_view kVersion = "2.6.1";

// "2.6.1" -> 20601: each dotted part weighs 100 times the one to its right.
uint64_t version_number(std::string_view version) {
  if (const std::size_t dash = version.rfind('-'); dash != std::string_view::npos) version = version.substr(0, dash);
  uint64_t total = 0;
  while (true) {
    const std::size_t dot = version.find('.');
    const std::string_view part = version.substr(0, dot);
    uint64_t value = 0;
    bool readable = !part.empty();
    for (char ch : part) {
      if (ch < '0' || ch > '9') {
        readable = false;
        break;
      }
      value = value * 10 + static_cast<uint64_t>(ch - '0');
    }
    total = total * 100 + (readable ? value : 0);
    if (dot == std::string_view::npos) break;
    version.remove_prefix(dot + 1);
  }
  return total;
}

std::optional<ClipboardKind> clipboard_kind(uint8_t selector) {
  switch (selector) {
    case 'c': return ClipboardKind::Clipboard;
    case 'p':
    case 's': return ClipboardKind::Selection;
    default: return std::nullopt;
  }
}

uint8_t keyboard_flags(TermMode mode) {
  return static_cast<uint8_t>((static_cast<uint32_t>(mode & TermMode::KITTY_KEYBOARD_PROTOCOL) >> 18) & 0x1F);
}

std::atomic<uint32_t> g_anonymous_link_counter{0};

}  // namespace

std::shared_ptr<const Hyperlink> make_hyperlink(std::optional<std::string> id, std::string uri) {
  auto link = std::make_shared<Hyperlink>();
  if (id) {
    link->id = std::move(*id);
    link->id_from_program = true;
  } else {
    link->id = std::to_string(g_anonymous_link_counter.fetch_add(1, std::memory_order_relaxed)).append("_tivask");
  }
  link->uri = std::move(uri);
  return link;
}

void Term::set_title(std::optional<std::string_view> title) {
  if (!title) {
    title_.reset();
    send_event(event::ResetTitle{});
    return;
  }
  // Image requests arrive in the stream as titles.
  if (graphics::run_image_title(*this, *title)) return;
  // Assigned in place: a shell that sets the title at every prompt reuses
  // the storage.
  if (title_) {
    title_->assign(*title);
  } else {
    title_.emplace(*title);
  }
  send_event(event::Title{*title_});
}

void Term::set_cursor_style(std::optional<CursorStyle> style) {
  if (log::enabled(LogLevel::trace))
    log::trace(kTerm, "Setting cursor style {}",
               style ? fmt::format("{}/{}", static_cast<int>(style->shape), style->blinking) : std::string("None"));
  cursor_style_ = style;
  send_event(event::CursorBlinkingChange{});
}

void Term::set_cursor_shape(CursorShape shape) {
  log::trace(kTerm, "Setting cursor shape {}", static_cast<int>(shape));
  if (!cursor_style_) cursor_style_ = config_.default_cursor_style;
  cursor_style_->shape = shape;
}

void Term::report_device_attributes(std::optional<uint8_t> intermediate) {
  if (intermediate == '>') {
    log::trace(kDeviceAttributesTarget, "Reporting secondary device attributes");
    send_event(event::PtyWrite{fmt::format("\x1b[>0;{};1c", version_number(kVersion))});
    return;
  }
  if (intermediate) {
    log::debug(kDeviceAttributesTarget, "Unsupported device attributes intermediate: {}", static_cast<char>(*intermediate));
    return;
  }
  if (suppress_next_da1_) {
    suppress_next_da1_ = false;
    log::trace(kDeviceAttributesTarget, "Suppressing duplicate DA1 response (pre-primed ConPTY handshake)");
    return;
  }
  log::trace(kDeviceAttributesTarget, "Reporting primary device attributes");
  send_event(event::PtyWrite{"\x1b[?62;4c"});
}

void Term::report_device_status(uint16_t n) {
  log::trace(kTerm, "Reporting device status: {}", n);
  if (n == 5) {
    send_event(event::PtyWrite{"\x1b[0n"});
  } else if (n == 6) {
    const Point p = grid_.cursor.point;
    send_event(event::PtyWrite{fmt::format("\x1b[{};{}R", p.line.value + 1, p.column.value + 1)});
  } else {
    log::debug(kTerm, "unknown device status query: {}", n);
  }
}

void Term::report_mode(uint16_t mode) {
  log::trace(kTerm, "Reporting mode {}", mode);
  int state = 0;
  if (mode == 4) state = any(mode_, TermMode::INSERT) ? 1 : 2;
  if (mode == 20) state = any(mode_, TermMode::LINE_FEED_NEW_LINE) ? 1 : 2;
  send_event(event::PtyWrite{fmt::format("\x1b[{};{}$y", mode, state)});
}

void Term::report_private_mode(uint16_t mode) {
  const auto set_or_reset = [&](TermMode flag) { return any(mode_, flag) ? 1 : 2; };
  int state = 0;
  switch (mode) {
    case 80: state = set_or_reset(TermMode::SIXEL_DISPLAY); break;
    case 8452: state = set_or_reset(TermMode::SIXEL_CURSOR_RIGHT); break;
    case 1070: state = 3; break;
    default: {
      log::trace(kTerm, "Reporting private mode {}", mode);
      switch (mode) {
        case 1: state = set_or_reset(TermMode::APP_CURSOR); break;
        case 6: state = set_or_reset(TermMode::ORIGIN); break;
        case 7: state = set_or_reset(TermMode::LINE_WRAP); break;
        case 12: {
          const bool blinking = cursor_blinking_override_.value_or(
              cursor_style_ ? cursor_style_->blinking : config_.default_cursor_style.blinking);
          state = blinking ? 1 : 2;
          break;
        }
        case 25: state = set_or_reset(TermMode::SHOW_CURSOR); break;
        case 1000: state = set_or_reset(TermMode::MOUSE_REPORT_CLICK); break;
        case 1002: state = set_or_reset(TermMode::MOUSE_DRAG); break;
        case 1003: state = set_or_reset(TermMode::MOUSE_MOTION); break;
        case 1004: state = set_or_reset(TermMode::FOCUS_IN_OUT); break;
        case 1005: state = set_or_reset(TermMode::UTF8_MOUSE); break;
        case 1006: state = set_or_reset(TermMode::SGR_MOUSE); break;
        case 1007: state = set_or_reset(TermMode::ALTERNATE_SCROLL); break;
        case 1042: state = set_or_reset(TermMode::URGENCY_HINTS); break;
        case 1049: state = set_or_reset(TermMode::ALT_SCREEN); break;
        case 2004: state = set_or_reset(TermMode::BRACKETED_PASTE); break;
        case 2026: state = 2; break;
        case 9001: state = set_or_reset(TermMode::WIN32_INPUT_MODE); break;
        default: state = 0; break;  // 3 (column mode) and unknown modes
      }
    }
  }
  send_event(event::PtyWrite{fmt::format("\x1b[?{};{}$y", mode, state)});
}

void Term::report_text_area_size_chars() {
  send_event(event::PtyWrite{fmt::format("\x1b[8;{};{}t", screen_lines(), columns())});
}

void Term::request_text_area_size_pixels() {
  send_event(event::TextAreaSizeRequest{[](WindowMetrics size) {
    return fmt::format("\x1b[4;{};{}t", static_cast<uint32_t>(size.lines) * size.cell_height,
                       static_cast<uint32_t>(size.columns) * size.cell_width);
  }});
}

void Term::push_title() {
  log::trace(log_target::kTitle, "Pushing '{}' onto title stack", title_.value_or("None"));
  if (title_stack_.size() >= kMaxTitleStack) {
    log::trace(log_target::kTitle, "Removing '{}' from bottom of title stack that exceeds its maximum depth",
               title_stack_.front().value_or("None"));
    title_stack_.erase(title_stack_.begin());
  }
  title_stack_.push_back(title_);
}

void Term::pop_title() {
  log::trace(log_target::kTitle, "Attempting to pop title from stack...");
  if (title_stack_.empty()) return;
  std::optional<std::string> entry = std::move(title_stack_.back());
  title_stack_.pop_back();
  log::trace(log_target::kTitle, "Title '{}' popped from stack", entry.value_or("None"));
  set_title(std::move(entry));
}

void Term::set_keyboard_flags(uint8_t flags) {
  log::trace(log_target::kKeyboard, "Setting keyboard mode to {}", flags);
  mode_ = (mode_ & ~TermMode::KITTY_KEYBOARD_PROTOCOL) |
          static_cast<TermMode>(static_cast<uint32_t>(flags & 0x1F) << 18);
}

void Term::report_keyboard_mode() {
  if (!config_.kitty_keyboard) return;
  log::trace(log_target::kKeyboard, "Reporting active keyboard mode");
  send_event(event::PtyWrite{fmt::format("\x1b[?{}u", keyboard_flags(mode_))});
}

void Term::set_keyboard_mode(uint8_t flags, uint16_t behaviour) {
  if (!config_.kitty_keyboard) return;
  const uint8_t active = keyboard_flags(mode_);
  uint8_t result = flags;
  if (behaviour == 2) result = active | flags;
  if (behaviour == 3) result = active & static_cast<uint8_t>(~flags);
  result &= 0x1F;
  if (keyboard_mode_stack_.empty()) {
    keyboard_mode_stack_.push_back(result);
  } else {
    keyboard_mode_stack_.back() = result;
  }
  set_keyboard_flags(result);
}

void Term::push_keyboard_mode(uint8_t flags) {
  if (!config_.kitty_keyboard) return;
  log::trace(log_target::kKeyboard, "Pushing `{}` keyboard mode into the stack", flags);
  if (keyboard_mode_stack_.size() >= kMaxKeyboardStack) {
    log::trace(log_target::kKeyboard, "Removing '{}' from bottom of keyboard mode stack that exceeds its maximum depth",
               keyboard_mode_stack_.front());
    keyboard_mode_stack_.erase(keyboard_mode_stack_.begin());
  }
  keyboard_mode_stack_.push_back(flags);
  set_keyboard_flags(flags);
}

void Term::pop_keyboard_modes(uint16_t count) {
  if (!config_.kitty_keyboard) return;
  log::trace(log_target::kKeyboard, "Attempting to pop {} keyboard modes from the stack", count);
  keyboard_mode_stack_.resize(keyboard_mode_stack_.size() - std::min<std::size_t>(count, keyboard_mode_stack_.size()));
  set_keyboard_flags(keyboard_mode_stack_.empty() ? 0 : keyboard_mode_stack_.back());
}

void Term::set_hyperlink(std::optional<HyperlinkRequest> link) {
  if (log::enabled(LogLevel::trace))
    log::trace(kTerm, "Setting hyperlink: {}",
               link ? fmt::format("id={} uri={}", link->id.value_or("None"), link->uri) : std::string("None"));
  if (!link) {
    grid_.cursor.templ.set_hyperlink(nullptr);
  } else {
    grid_.cursor.templ.set_hyperlink(make_hyperlink(std::move(link->id), std::move(link->uri)));
  }
  grid_.cursor.templ.drop_empty_extras();
}

void Term::clipboard_store(uint8_t selector, std::string_view base64) {
  if (config_.osc52 != Osc52::OnlyCopy && config_.osc52 != Osc52::CopyPaste) {
    log::debug(kTerm, "Denied osc52 store");
    return;
  }
  const std::optional<ClipboardKind> kind = clipboard_kind(selector);
  if (!kind) return;
  std::optional<std::string> text = base64_decode(base64, Base64Padding::Required);
  if (!text || utf8_error_offset(*text)) return;
  send_event(event::ClipboardStore{*kind, std::move(*text)});
}

void Term::clipboard_load(uint8_t selector, std::string_view terminator) {
  if (config_.osc52 != Osc52::OnlyPaste && config_.osc52 != Osc52::CopyPaste) {
    log::debug(kTerm, "Denied osc52 load");
    return;
  }
  const std::optional<ClipboardKind> kind = clipboard_kind(selector);
  if (!kind) return;
  send_event(event::ClipboardLoad{
      *kind, [selector, terminator = std::string(terminator)](const std::string& clipboard_text) {
        return fmt::format("\x1b]52;{};{}{}", static_cast<char>(selector), base64_encode(clipboard_text), terminator);
      }});
}

void Term::request_color_report(std::string prefix, std::size_t index, std::string_view terminator) {
  log::trace(kTerm, "Requested write of escape sequence for color code {}: color[{}]", prefix, index);
  send_event(event::ColorRequest{
      index, [prefix = std::move(prefix), terminator = std::string(terminator)](Rgb c) {
        return fmt::format("\x1b]{};rgb:{:02x}{:02x}/{:02x}{:02x}/{:02x}{:02x}{}", prefix, c.r, c.r, c.g, c.g, c.b, c.b,
                           terminator);
      }});
}

void Term::set_color(std::size_t index, Rgb color) {
  if (index >= colors_.size()) return;
  log::trace(kTerm, "Setting color[{}] = #{:02x}{:02x}{:02x}", index, color.r, color.g, color.b);
  if (index != named_color::Cursor && colors_[index] != color) damage_.mark_fully_damaged();
  colors_[index] = color;
}

void Term::reset_color(std::size_t index) {
  if (index >= colors_.size()) return;
  log::trace(kTerm, "Resetting color[{}]", index);
  if (index != named_color::Cursor && colors_[index]) damage_.mark_fully_damaged();
  colors_[index].reset();
}

}  // namespace tivask::terminal
