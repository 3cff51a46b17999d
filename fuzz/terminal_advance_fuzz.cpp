// Feeds arbitrary bytes, cut into arbitrary chunks and spliced with known
// sequences, into a small terminal; the terminal must never crash, break its
// own invariants or grow without bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tivask_terminal/term/processor.h"
#include "tivask_terminal/term/term.h"

namespace {

using namespace tivask::terminal;

// Pieces that steer the stream into interesting states.
constexpr std::string_view kSplices[] = {
    "\x1b[?2026h", "\x1b[?2026l", "\x1b[?1049h", "\x1b[?1049l", "\x1b[2;4r",   "\x1b[?6h",  "\x1b[4h",
    "\x1b[?7l",    "\x1b(0",      "\x0e",       "\x1b" "c",   "\x1b]0;t\x07", "\x1bP1|x", "\x1b[2J",
    "\x1b[3J",     "\xe2\x9d\xa4\xef\xb8\x8f", "\xf0\x9f\x91\xa8\xe2\x80\x8d", "\xcc\x81", "\xe4\xb8\xad",
    "\x1b[99L",    "\x1b[99M",    "\x1b[99@",   "\x1b[99P",   "\x1b[65535b", "\x1b[38:2:1:2:3m",
};

void check(const Term& term) {
  const Grid& g = term.grid();
  const Point cursor = g.cursor.point;
  if (cursor.line.value < 0 || cursor.line.value >= static_cast<int32_t>(g.screen_lines())) std::abort();
  if (cursor.column.value >= g.columns()) std::abort();
  if (g.history_size() > g.max_scroll_limit()) std::abort();
  if (g.display_offset() > g.history_size()) std::abort();
  const LineRange region = term.scroll_region();
  if (region.start.value < 0 || region.end.value > static_cast<int32_t>(g.screen_lines()) || region.start > region.end)
    std::abort();
  for (int32_t l = 0; l < static_cast<int32_t>(g.screen_lines()); ++l)
    if (g.row(Line(l)).size() != g.columns()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::size_t columns = 1 + data[0] % 40;
  const std::size_t lines = 1 + data[1] % 12;
  data += 2;
  size -= 2;
  TermConfig config;
  config.scrolling_history = 50;
  Term term(config, columns, lines, EventMailbox());
  Processor processor;

  std::size_t at = 0;
  while (at < size) {
    // A control byte picks what comes next: a splice, a chunk, or a timeout.
    const uint8_t op = data[at++];
    if (op < 0x20) {
      term.advance(processor, kSplices[op % std::size(kSplices)]);
    } else if (op == 0x7F) {
      term.stop_sync(processor);
    } else if (op == 0xFF) {
      term.scroll_viewport(Scroll{Scroll::Kind::Delta, 3});
    } else {
      const std::size_t n = std::min<std::size_t>(op, size - at);
      term.advance(processor, std::string_view(reinterpret_cast<const char*>(data + at), n));
      at += n;
    }
    check(term);
    if (processor.sync_buffer_len() >= Processor::kSyncBufferLimit) std::abort();
  }
  term.stop_sync(processor);
  check(term);
  return 0;
}
