#pragma once
// A terminal with its processor and event receiver, for tests.

#include <string>
#include <string_view>
#include <vector>

#include "tivask_terminal/term/processor.h"
#include "tivask_terminal/term/screen_dump.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal::testing {

struct TermHarness {
  explicit TermHarness(std::size_t columns = 80, std::size_t lines = 24, std::size_t history = 1000)
      : TermHarness(columns, lines, config_with_history(history), EventMailbox::channel()) {}
  TermHarness(const TermConfig& config, std::size_t columns = 80, std::size_t lines = 24)
      : TermHarness(columns, lines, config, EventMailbox::channel()) {}

  void feed(std::string_view bytes) { term.advance(processor, bytes); }
  // Screen row `line` as text.
  std::string row(int32_t line) const { return dump_row(term.grid().row(Line(line))); }
  std::string screen() const { return dump_screen(term); }
  Point cursor() const { return term.grid().cursor.point; }
  const Cell& cell(int32_t line, uint32_t column) const { return term.grid().cell(Point(Line(line), Column(column))); }
  std::vector<TerminalEvent> events() { return receiver.recv_batch(100000); }
  // Texts of the PtyWrite events since the last call, joined.
  std::string replies() {
    std::string out;
    for (const TerminalEvent& e : events())
      if (const auto* w = std::get_if<event::PtyWrite>(&e)) out += w->text;
    return out;
  }

  EventReceiver receiver;
  Term term;
  Processor processor;

 private:
  TermHarness(std::size_t columns, std::size_t lines, const TermConfig& config,
              std::pair<EventMailbox, EventReceiver> channel)
      : receiver(std::move(channel.second)), term(config, columns, lines, std::move(channel.first)) {}
  static TermConfig config_with_history(std::size_t history) {
    TermConfig config;
    config.scrolling_history = history;
    return config;
  }
};

}  // namespace tivask::terminal::testing
