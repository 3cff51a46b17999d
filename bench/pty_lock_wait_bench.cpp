// How long the UI waits for a pane's terminal while the shell floods it with
// output: once per frame the view takes the fair lock, holds it as painting
// would, and lets go.

#include <benchmark/benchmark.h>

#include <thread>

#include "bench/pty_bench_support.h"
#include "tivask_terminal/event_loop/pane_session.h"

namespace {

using namespace tivask;

void BM_PtyUiLockWaitUnderFlood(benchmark::State& state) {
  mirvol_bench::ScratchDir dir;
  const auto file = dir.path() / "flood.txt";
  mirvol_bench::write_mixed_text(file, 8u * 1000 * 1000);
  tty::PtyOptions options{.shell = tty::ShellCommand{"sh", {"-c", "while :; do cat \"$0\"; done", file.string()}}};
  auto session = terminal::start_pane_session(terminal::TermConfig{}, options, tty::WindowSize{50, 200, 9, 20});
  if (!session) {
    state.SkipWithError(session.error().what().c_str());
    return;
  }
  // Keep the view's side of the mailbox drained, as the session pump would.
  std::atomic<bool> running{true};
  std::thread pump([&] {
    auto& events = *session->events();
    while (running) events.recv_batch(128), std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));

  std::vector<double> samples;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    {
      auto guard = session->terminal()->lock();
      samples.push_back(mirvol_bench::micros(std::chrono::steady_clock::now() - start));
      benchmark::DoNotOptimize(guard->columns());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One frame at 60 Hz.
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
  running = false;
  pump.join();
  state.counters["p50_us"] = mirvol_bench::percentile(samples, 0.50);
  state.counters["p99_us"] = mirvol_bench::percentile(samples, 0.99);
  state.counters["max_us"] = mirvol_bench::percentile(samples, 1.0);
}

BENCHMARK(BM_PtyUiLockWaitUnderFlood)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(400);

}  // namespace
