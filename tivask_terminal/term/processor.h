#pragma once
// The escape-sequence processor of one pane: the parser with the state the
// dispatch keeps beside it (the last printed character for REP, and the
// synchronized-update buffer). Owned by the pane's event loop; used with the
// terminal lock held.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tivask_terminal/vt/parser.h"

namespace tivask::terminal {

class Term;

class Processor {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kSyncTimeout = std::chrono::seconds(1);
  // Output held back by a synchronized update stays below this.
  static constexpr std::size_t kSyncBufferLimit = 2 * 1024 * 1024 - 1;

  // Runs bytes through the parser, or buffers them while a synchronized
  // update is pending. Returns how many were consumed: a run stops right
  // after the sequence that begins a synchronized update.
  std::size_t feed(Term& term, std::string_view bytes);

  // Ends a pending synchronized update, replaying everything it held.
  void end_sync(Term& term) { finish_sync(term, std::nullopt); }

  std::optional<Clock::time_point> sync_deadline() const { return sync_deadline_; }
  std::size_t sync_buffer_len() const { return sync_buffer_.size(); }
  std::optional<char32_t> preceding_char() const { return preceding_char_; }

  // Dispatch side.
  void note_printed(char32_t c) { preceding_char_ = c; }
  // Returns whether the current run ends here: not while replaying a
  // finished update, whose bytes all act at once.
  bool begin_sync() {
    sync_deadline_ = Clock::now() + kSyncTimeout;
    return !replaying_;
  }

 private:
  std::size_t run(Term& term, std::string_view bytes);
  std::size_t buffer_sync_output(Term& term, std::string_view bytes);
  void finish_sync(Term& term, std::optional<std::size_t> bsu_offset);

  vt::Parser parser_;
  std::optional<char32_t> preceding_char_;
  bool replaying_ = false;
  std::string sync_buffer_;
  std::optional<Clock::time_point> sync_deadline_;
};

}  // namespace tivask::terminal
