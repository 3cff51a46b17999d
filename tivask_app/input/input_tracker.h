#pragma once
// What a pane view remembers about the input it recently sent: pending line
// edits (keys that move or delete within the shell's line) and until when the
// user counts as typing. Times are durations since the view's epoch.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "tivask_app/input/ui_keystroke.h"

namespace tivask::input {

class InputTracker {
 public:
  using Clock = std::chrono::steady_clock;
  using Duration = std::chrono::nanoseconds;

  struct PendingEdit {
    int kind = 0;  // 0: moves back or deletes a word; 1: deletes or moves one character back
    Duration deadline{};
  };

  static constexpr std::size_t max_pending_edits = 8;
  static constexpr Duration edit_window = std::chrono::milliseconds(250);

  explicit InputTracker(Clock::time_point epoch = Clock::now()) : epoch_(epoch) {}

  // Empties the queue and clears the typed-until deadline; keeps the epoch.
  void reset();

  // Records bytes written to the pane at `now`.
  void record(std::string_view bytes, Clock::time_point now);

  // Records a keystroke that reached the terminal keymap and the bytes sent for it.
  void handle_terminal_key(const UiKeystroke& keystroke, std::string_view sent, Clock::time_point now);

  const std::deque<PendingEdit>& pending_edits() const { return pending_; }
  std::optional<Duration> typed_until() const { return typed_until_; }
  Clock::time_point epoch() const { return epoch_; }

 private:
  Duration since_epoch(Clock::time_point now) const;

  Clock::time_point epoch_;
  std::deque<PendingEdit> pending_;
  std::optional<Duration> typed_until_;
};

}  // namespace tivask::input
