// Regex search over a 120-column terminal with 100,000 rows of history:
// every match of a rare pattern from the top of the history to the bottom of
// the screen, and the first match searching up from the cursor (the view's
// "find previous"). Read the time per iteration: one whole search.

#include <benchmark/benchmark.h>

#include <string>

#include "tivask_terminal/search/regex_find.h"
#include "tivask_terminal/term/processor.h"
#include "tivask_terminal/term/term.h"

namespace {

using namespace tivask::terminal;

TermConfig history_config() {
  TermConfig config;
  config.scrolling_history = 100000;
  return config;
}

struct History {
  History() : term(history_config(), 120, 50, EventMailbox::channel().first) {
    std::string out;
    for (int row = 0; row < 100050; ++row) {
      out += "[" + std::to_string(row) + "] compiling src/module_" + std::to_string(row % 97) +
             ".cpp with flags -O2 -Wall";
      if (row % 10000 == 1234) out += " error: Needle" + std::to_string(row);
      out += row % 3 == 0 ? " and a line long enough to wrap past the right edge of the terminal once more\r\n"
                          : "\r\n";
      if (out.size() > (1u << 20)) {
        term.advance(processor, out);
        out.clear();
      }
    }
    term.advance(processor, out);
  }
  static History& shared() {
    static History history;
    return history;
  }
  Term term;
  Processor processor;
};

void BM_AllMatchesInHistory(benchmark::State& state) {
  History& history = History::shared();
  auto search = RegexSearch::create("error: needle\\d+");
  const Grid& grid = history.term.grid();
  std::size_t found = 0;
  for (auto _ : state) {
    RegexIter iter(history.term, *search, Point(grid.topmost_line(), Column(0)),
                   Point(grid.bottommost_line(), grid.last_column()), Direction::Right);
    found = 0;
    while (iter.next()) ++found;
    benchmark::DoNotOptimize(found);
  }
  state.counters["matches"] = static_cast<double>(found);
  state.counters["rows"] = static_cast<double>(grid.total_lines());
}
BENCHMARK(BM_AllMatchesInHistory)->Unit(benchmark::kMillisecond);

void BM_FindPreviousFromTheCursor(benchmark::State& state) {
  History& history = History::shared();
  auto search = RegexSearch::create("Needle1234\\b");
  const Grid& grid = history.term.grid();
  for (auto _ : state) {
    benchmark::DoNotOptimize(regex_search_left(history.term, *search, grid.cursor.point,
                                               Point(grid.topmost_line(), Column(0))));
  }
}
BENCHMARK(BM_FindPreviousFromTheCursor)->Unit(benchmark::kMillisecond);

}  // namespace
