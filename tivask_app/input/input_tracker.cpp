#include "tivask_app/input/input_tracker.h"

#include "tivask_app/input/terminal_keymap.h"

namespace tivask::input {
namespace {

enum class InputClass { edit_back, edit_char, other };

bool is_cursor_form(std::string_view bytes, std::string_view finals) {
  return bytes.size() == 3 && bytes[0] == '\x1b' && (bytes[1] == 'O' || bytes[1] == '[') &&
         finals.find(bytes[2]) != std::string_view::npos;
}

InputClass classify(std::string_view bytes) {
  if (bytes == "\x01" || bytes == "\x15" || bytes == "\x17" || bytes == "\x1b" "b" || is_cursor_form(bytes, "ABH") ||
      bytes == "\x1b[7~" || bytes == "\x1b[1~" || bytes == "\x1b[1;5D") {
    return InputClass::edit_back;
  }
  if (bytes == "\x02" || bytes == "\x08" || bytes == "\x7f" || is_cursor_form(bytes, "D")) return InputClass::edit_char;
  return InputClass::other;
}

bool moves_forward(std::string_view bytes) {
  return bytes == "\x1b[3~" || bytes == "\x1b[4~" || bytes == "\x1b[8~" || is_cursor_form(bytes, "CF") ||
         bytes == "\x05";
}

}  // namespace

void InputTracker::reset() {
  pending_.clear();
  typed_until_.reset();
}

InputTracker::Duration InputTracker::since_epoch(Clock::time_point now) const {
  return now < epoch_ ? Duration::zero() : now - epoch_;
}

void InputTracker::record(std::string_view bytes, Clock::time_point now) {
  const Duration t = since_epoch(now);
  const Duration deadline = t + edit_window;
  while (!pending_.empty() && pending_.front().deadline <= t) pending_.pop_front();
  // Deadlines are appended in time order, so only the front can have expired;
  // sweep the rest too in case the clock went backwards.
  std::erase_if(pending_, [t](const PendingEdit& edit) { return edit.deadline <= t; });

  const InputClass cls = classify(bytes);
  if (cls != InputClass::other) {
    if (pending_.size() < max_pending_edits) pending_.push_back({cls == InputClass::edit_back ? 0 : 1, deadline});
    return;
  }
  if (bytes.empty()) return;
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (first < 0x20 || first == 0x7F) {
    if (moves_forward(bytes)) typed_until_ = deadline;
    return;
  }
  typed_until_ = deadline;
}

void InputTracker::handle_terminal_key(const UiKeystroke& keystroke, std::string_view sent, Clock::time_point now) {
  const auto plain = keystroke_to_terminal_input(keystroke, InputModes{});
  const KeyModifiers& m = keystroke.modifiers;
  if (plain) {
    if (*plain != sent) record(*plain, now);
  } else if (!m.control && !m.alt && !m.platform && keystroke.key_char) {
    record(*keystroke.key_char, now);
  }
}

}  // namespace tivask::input
