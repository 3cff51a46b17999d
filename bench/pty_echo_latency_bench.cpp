// Keystroke echo latency: one byte sent to the pane's event loop, through the
// pty to `cat` in raw mode and back, until the view is woken with it parsed.

#include <benchmark/benchmark.h>

#include "bench/pty_bench_support.h"
#include "tivask_terminal/event_loop/pane_session.h"

namespace {

using namespace tivask;

void BM_PtyEchoLatency(benchmark::State& state) {
  tty::PtyOptions options{.shell = tty::ShellCommand{"sh", {"-c", "stty raw -echo; printf ready; exec cat"}}};
  auto session = terminal::start_pane_session(terminal::TermConfig{}, options, tty::WindowSize{24, 80, 9, 20});
  if (!session) {
    state.SkipWithError(session.error().what().c_str());
    return;
  }
  auto& events = *session->events();
  const auto wait_wakeup = [&] {
    while (auto event = events.recv_for(std::chrono::seconds(5))) {
      if (std::holds_alternative<terminal::event::Wakeup>(*event)) return true;
    }
    return false;
  };
  if (!wait_wakeup()) {
    state.SkipWithError("the shell did not start");
    return;
  }
  std::vector<double> samples;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    session->sender().write("x");
    if (!wait_wakeup()) {
      state.SkipWithError("no echo");
      return;
    }
    samples.push_back(mirvol_bench::micros(std::chrono::steady_clock::now() - start));
  }
  state.counters["p50_us"] = mirvol_bench::percentile(samples, 0.50);
  state.counters["p99_us"] = mirvol_bench::percentile(samples, 0.99);
}

BENCHMARK(BM_PtyEchoLatency)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(2000);

}  // namespace
