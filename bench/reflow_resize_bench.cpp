// Resize 80 -> 120 -> 80 columns of a terminal whose 100,000-row history is
// full of wrapped text: time per round trip, and the memory held after 1 and after
// 100 round trips ("MB first", "MB after 100"), which must stay flat.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "tivask_terminal/grid/cell_pool.h"
#include "tivask_terminal/term/processor.h"
#include "tivask_terminal/term/term.h"

namespace {

using tivask::terminal::EventMailbox;
using tivask::terminal::Processor;
using tivask::terminal::Term;
using tivask::terminal::TermConfig;

constexpr std::size_t kHistory = 100000;

// Lines of 20 to 139 characters, so that some wrap at 80 and some at 120.
std::string history_text() {
  std::string out;
  uint64_t state = 0x9E3779B97F4A7C15ULL;
  std::size_t rows = 0;
  while (rows < kHistory + 100) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const std::size_t len = 20 + (state >> 33) % 120;
    for (std::size_t i = 0; i < len; ++i) out += static_cast<char>('a' + (i * 7 + rows) % 26);
    out += "\r\n";
    rows += len > 80 ? 2 : 1;
  }
  return out;
}

// The heap and the chunks of the cell pool, where rows keep their cells.
double heap_megabytes() {
  return static_cast<double>(mallinfo2().uordblks + tivask::terminal::cell_pool::usage().used_chunk_bytes()) / 1e6;
}

void BM_ResizeRoundTrip(benchmark::State& state) {
  TermConfig config;
  config.scrolling_history = kHistory;
  Term term(config, 80, 24, EventMailbox());
  Processor processor;
  term.advance(processor, history_text());
  if (term.history_size() != kHistory) return state.SkipWithError("history not full");
  const double start = heap_megabytes();
  double first = 0;
  int trips = 0;
  for (auto _ : state) {
    term.resize(120, 24);
    term.resize(80, 24);
    if (++trips == 1) first = heap_megabytes() - start;
  }
  while (trips < 100) {
    term.resize(120, 24);
    term.resize(80, 24);
    ++trips;
  }
  state.counters["MB first"] = first;
  state.counters["MB after 100"] = heap_megabytes() - start;
  state.counters["rows"] = static_cast<double>(term.history_size());
}

}  // namespace

BENCHMARK(BM_ResizeRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(10);
