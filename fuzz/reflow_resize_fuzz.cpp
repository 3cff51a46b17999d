// Random output mixed with random resizes: the terminal must never crash and
// every resize must leave the grid whole (rows of the new width, cursor on
// the screen, history within its limit, absolute lines not going back).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tivask_terminal/term/processor.h"
#include "tivask_terminal/term/term.h"

namespace {

using namespace tivask::terminal;

constexpr std::string_view kSplices[] = {
    "\xe4\xb8\xad", "\xe6\x96\x87", "\x1b[?1049h", "\x1b[?1049l", "\r\n", "\x1b[H", "\x1b[2J", "\x1b[3J",
    "\x1b[?2026h", "\x1b[?2026l", "\x1b[5;1H", "\xcc\x81", "\x1b[?7l", "\x1b[?7h", "\x1b" "7", "\x1b" "8",
};

void check(const Term& term) {
  for (const Grid* g : {&term.grid(), &term.inactive_grid()}) {
    const Point cursor = g->cursor.point;
    if (cursor.line.value < 0 || cursor.line.value >= static_cast<int32_t>(g->screen_lines())) std::abort();
    if (cursor.column.value >= g->columns()) std::abort();
    if (g->history_size() > g->max_scroll_limit()) std::abort();
    if (g->display_offset() > g->history_size()) std::abort();
    for (int32_t l = g->topmost_line().value; l < static_cast<int32_t>(g->screen_lines()); ++l)
      if (g->row(Line(l)).size() != g->columns()) std::abort();
  }
  if (term.tabs().size() != term.columns()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  TermConfig config;
  config.scrolling_history = 1 + data[2] % 60;
  config.bottom_anchored_short_views = data[2] & 0x80;
  Term term(config, 1 + data[0] % 40, 1 + data[1] % 12, EventMailbox());
  Processor processor;
  std::size_t at = 3;
  auto primary = [&]() -> const Grid& {
    return any(term.mode(), TermMode::ALT_SCREEN) ? term.inactive_grid() : term.grid();
  };
  uint64_t first_line = primary().dropped_lines();
  while (at < size) {
    const uint8_t op = data[at++];
    if (op < 0x10) {
      term.advance(processor, kSplices[op]);
    } else if (op < 0x20 && at + 1 < size) {
      const uint16_t columns = static_cast<uint16_t>(1 + data[at] % 50);
      const uint16_t lines = static_cast<uint16_t>(1 + data[at + 1] % 16);
      at += 2;
      term.resize(columns, lines);
    } else if (op == 0xFF) {
      term.scroll_viewport(Scroll{Scroll::Kind::Delta, 5});
    } else if (op == 0xFE) {
      term.align_cursor_row(static_cast<int32_t>(at % 13) - 1);
    } else {
      const std::size_t n = std::min<std::size_t>(op, size - at);
      term.advance(processor, std::string_view(reinterpret_cast<const char*>(data + at), n));
      at += n;
    }
    check(term);
    // Rows that left the top of the history never come back.
    if (primary().dropped_lines() < first_line) std::abort();
    first_line = primary().dropped_lines();
  }
  term.stop_sync(processor);
  check(term);
  return 0;
}
