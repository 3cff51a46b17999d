#include "tivask_terminal/side/native_result_tracker.h"

#include <utility>

#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

bool capture_blocked_by_mode(const Term& term) {
  constexpr TermMode kBlocking = TermMode::APP_KEYPAD | TermMode::MOUSE_REPORT_CLICK | TermMode::MOUSE_MOTION |
                                 TermMode::ALT_SCREEN | TermMode::MOUSE_DRAG;
  return any(term.mode(), kBlocking);
}

void NativeResultTracker::note_user_variable(std::string_view name, std::string_view value) {
  if (name == "mirvol_shell") {
    if (owner_ && *owner_ != value) clear_pending_command();
    owner_ = std::string(value);
  } else if (name == "mirvol_command") {
    candidate_.reset();
    const auto newline = value.find('\n');
    if (newline == std::string_view::npos || !owner_ || value.substr(0, newline) != *owner_ || !classifier_) return;
    candidate_ = classifier_(value.substr(0, newline), value.substr(newline + 1));
  }
}

void NativeResultTracker::arm_capture(const Term& term, bool allowed) {
  auto candidate = std::exchange(candidate_, std::nullopt);
  pending_.reset();
  if (!candidate || !allowed || term.grid().cursor.point.column.value != 0 || capture_blocked_by_mode(term)) return;
  candidate->start_line = term.reading_cursor().line;
  candidate->epoch = term.reading().epoch();
  pending_ = std::move(candidate);
}

void NativeResultTracker::clear_pending_command() {
  candidate_.reset();
  pending_.reset();
}

void NativeResultTracker::drop_if_invalid(const Term& term) {
  if (pending_ && (pending_->epoch != term.reading().epoch() || capture_blocked_by_mode(term))) pending_.reset();
}

}  // namespace tivask::terminal
