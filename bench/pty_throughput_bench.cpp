// 200 MB of mixed text from `cat` through a real pty: parsed into a Term by
// the pane's event loop, and read raw from the pty without parsing. The gap
// between the two is the cost of our processing.

#include <benchmark/benchmark.h>
#include <poll.h>

#include "bench/pty_bench_support.h"
#include "tivask_terminal/event_loop/pane_session.h"
#include "tivask_terminal/tty/pty.h"

namespace {

using namespace tivask;
constexpr std::size_t kStreamBytes = 200u * 1000 * 1000;
constexpr tty::WindowSize kSize{24, 80, 9, 20};

const std::filesystem::path& stream_file() {
  static mirvol_bench::ScratchDir dir;
  static const auto path = [] {
    auto file = dir.path() / "mixed.txt";
    mirvol_bench::write_mixed_text(file, kStreamBytes);
    return file;
  }();
  return path;
}

tty::PtyOptions cat_stream() {
  return tty::PtyOptions{.shell = tty::ShellCommand{"cat", {stream_file().string()}}};
}

void BM_PtyIntoTerm(benchmark::State& state) {
  const auto bytes = std::filesystem::file_size(stream_file());
  terminal::TermConfig config;
  config.scrolling_history = 10000;
  for (auto _ : state) {
    auto session = terminal::start_pane_session(config, cat_stream(), kSize);
    if (!session) {
      state.SkipWithError(session.error().what().c_str());
      return;
    }
    auto& events = *session->events();
    bool exited = false;
    while (!exited) {
      auto event = events.recv_for(std::chrono::seconds(60));
      if (!event) break;
      exited = std::holds_alternative<terminal::event::Exit>(*event);
    }
    if (!exited) state.SkipWithError("the pane did not finish");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_PtyRawRead(benchmark::State& state) {
  const auto bytes = std::filesystem::file_size(stream_file());
  std::vector<char> buffer(1024 * 1024);
  for (auto _ : state) {
    auto pty = tty::create_pty(cat_stream(), kSize);
    if (!pty) {
      state.SkipWithError(pty.error().what().c_str());
      return;
    }
    while (true) {
      auto got = (*pty)->read(buffer);
      if (!got || got->ended) break;
      if (got->bytes == 0) {
        pollfd entry{(*pty)->master_fd(), POLLIN, 0};
        ::poll(&entry, 1, 1000);
      }
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

BENCHMARK(BM_PtyRawRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PtyIntoTerm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
