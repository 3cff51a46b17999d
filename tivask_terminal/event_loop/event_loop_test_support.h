#pragma once
// Test helpers for the event loop: a terminal with its mailbox, screen text,
// and side channels that record or script what the scanner reports.

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tivask_terminal/event_loop/side_event.h"
#include "tivask_terminal/sync/event_mailbox.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal::test {

// The screen's rows, trailing blanks removed, one per line (ASCII tests).
inline std::string screen_text(const Term& term) {
  std::string text;
  for (std::size_t line = 0; line < term.screen_lines(); ++line) {
    std::string row;
    const auto& cells = term.grid().row(Line(static_cast<std::int32_t>(line)));
    for (std::size_t column = 0; column < term.columns(); ++column) {
      const char32_t c = cells[Column(static_cast<std::uint32_t>(column))].c;
      row.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    row.erase(row.find_last_not_of(' ') + 1);
    text += row;
    text += '\n';
  }
  return text;
}

// Records every byte the scanner is shown; finds nothing.
class RecordingSideChannels : public NoSideChannels {
 public:
  explicit RecordingSideChannels(std::shared_ptr<std::string> seen) : seen_(std::move(seen)) {}
  std::vector<SideEvent> scan(std::string_view batch) override {
    seen_->append(batch);
    return {};
  }

 private:
  std::shared_ptr<std::string> seen_;
};

// Reports the events it is given for the next batch, and notes the screen
// at each prompt start.
class ScriptedSideChannels : public NoSideChannels {
 public:
  std::vector<SideEvent> next_events;
  std::optional<ZmodemDirection> next_zmodem;
  std::vector<std::string> screens_at_prompt;
  bool agents_reported = false;

  std::vector<SideEvent> scan(std::string_view) override { return std::exchange(next_events, {}); }
  std::optional<ZmodemDirection> detect_zmodem(std::string_view) override { return std::exchange(next_zmodem, {}); }
  bool prompt_start(Term& term, bool) override {
    screens_at_prompt.push_back(screen_text(term));
    return false;
  }
  bool agent_reported(const Term&) const override { return agents_reported; }
};

// Takes every event queued now.
inline std::vector<TerminalEvent> take_all(EventReceiver& receiver) { return receiver.recv_batch(1u << 20); }

template <class Kind>
std::size_t count_of(const std::vector<TerminalEvent>& events) {
  std::size_t count = 0;
  for (const auto& e : events) count += std::holds_alternative<Kind>(e) ? 1 : 0;
  return count;
}

}  // namespace tivask::terminal::test
