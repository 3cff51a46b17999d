// Throughput of feeding output into a fresh 80x24 terminal (history 10,000)
// in 4,096-byte chunks, per kind of stream, beside the same stream fed to
// libvterm as a baseline. Read the MB/s column; with repetitions the
// "median" and "max" rows give the median and best runs.
//
// MIRVOL_TERM_BENCH_FILE=<path> adds a run over that file's bytes.

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tivask_terminal/grid/cell_pool.h"
#include "tivask_terminal/term/processor.h"
#include "tivask_terminal/term/term.h"

namespace {

using tivask::terminal::EventMailbox;
using tivask::terminal::Processor;
using tivask::terminal::Term;
using tivask::terminal::TermConfig;

constexpr std::size_t kStreamBytes = 16u << 20;
constexpr std::size_t kChunk = 4096;

class Random {
 public:
  uint32_t next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(state_ >> 33);
  }
  uint32_t below(uint32_t n) { return next() % n; }

 private:
  uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

void add_words(std::string& out, Random& rng, std::size_t columns) {
  std::size_t col = 0;
  while (col + 8 < columns) {
    const std::size_t len = 1 + rng.below(7);
    for (std::size_t i = 0; i < len; ++i) out += static_cast<char>('a' + rng.below(26));
    out += ' ';
    col += len + 1;
  }
}

enum Stream { kPlainAscii, kMixedUnicode, kCsiHeavy, kLongOsc, kScrollRegion, kFile };
const char* const kStreamNames[] = {"plain_ascii", "mixed_unicode", "csi_heavy", "long_osc", "scroll_region", "file"};

std::string generate(Stream kind) {
  Random rng;
  std::string out;
  out.reserve(kStreamBytes + 4096);
  static const char* const kUnicode[] = {
      "\xe4\xb8\xad\xe6\x96\x87",          // CJK
      "e\xcc\x81",                         // e + combining acute
      "\xf0\x9f\x98\x80",                  // emoji
      "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd",  // emoji + skin tone
      "\xf0\x9f\x87\xba\xf0\x9f\x87\xb8",  // flag
      "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9",  // ZWJ sequence
      "\xce\xb1\xce\xb2\xce\xb3",          // Greek
      "\xe2\x94\x80\xe2\x94\x82",          // box drawing
  };
  while (out.size() < kStreamBytes) {
    switch (kind) {
      case kPlainAscii:
        add_words(out, rng, 79);
        out += "\r\n";
        break;
      case kMixedUnicode:
        for (int i = 0; i < 12; ++i) {
          out += kUnicode[rng.below(std::size(kUnicode))];
          out += ' ';
          out += static_cast<char>('a' + rng.below(26));
        }
        out += "\r\n";
        break;
      case kCsiHeavy:
        for (int i = 0; i < 8; ++i) {
          out += "\x1b[" + std::to_string(1 + rng.below(24)) + ";" + std::to_string(1 + rng.below(70)) + "H";
          if (rng.below(2)) {
            out += "\x1b[38;5;" + std::to_string(rng.below(256)) + "m";
          } else {
            out += "\x1b[1;48;2;" + std::to_string(rng.below(256)) + ";" + std::to_string(rng.below(256)) + ";" +
                   std::to_string(rng.below(256)) + "m";
          }
          out += "text";
          out += "\x1b[0m";
        }
        break;
      case kLongOsc: {
        const std::size_t len = 200 + rng.below(2000);
        out += "\x1b]0;";
        for (std::size_t i = 0; i < len; ++i) out += static_cast<char>('a' + rng.below(26));
        out += "\x07";
        out += "\x1b]8;;https://example.com/" + std::to_string(rng.next()) + "\x1b\\link\x1b]8;;\x1b\\ ";
        add_words(out, rng, 60);
        out += "\r\n";
        break;
      }
      case kScrollRegion:
        out += "\x1b[5;20r\x1b[20;1H";
        for (int i = 0; i < 20; ++i) {
          add_words(out, rng, 79);
          out += "\r\n";
        }
        out += "\x1b[5;1H\x1bM\x1b[2L\x1b[M";
        break;
      case kFile:
        break;
    }
  }
  return out;
}

const std::string& stream_bytes(Stream kind) {
  static std::string cache[kFile + 1];
  static bool ready[kFile + 1] = {};
  if (!ready[kind]) {
    if (kind == kFile) {
      if (const char* path = std::getenv("MIRVOL_TERM_BENCH_FILE")) {
        std::ifstream in(path, std::ios::binary);
        cache[kind].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
    } else {
      cache[kind] = generate(kind);
    }
    ready[kind] = true;
  }
  return cache[kind];
}

void report(benchmark::State& state, std::size_t bytes) {
  state.counters["MB/s"] = benchmark::Counter(static_cast<double>(bytes) * static_cast<double>(state.iterations()) / 1e6,
                                              benchmark::Counter::kIsRate);
}

void BM_Term(benchmark::State& state) {
  const auto kind = static_cast<Stream>(state.range(0));
  const std::string& data = stream_bytes(kind);
  if (data.empty()) return state.SkipWithError("set MIRVOL_TERM_BENCH_FILE to a file to feed");
  state.SetLabel(kStreamNames[kind]);
  TermConfig config;
  config.scrolling_history = 10000;
  for (auto _ : state) {
    Term term(config, 80, 24, EventMailbox());
    Processor processor;
    for (std::size_t at = 0; at < data.size(); at += kChunk)
      term.advance(processor, std::string_view(data).substr(at, kChunk));
    benchmark::DoNotOptimize(term.grid().cursor.point);
  }
  report(state, data.size());
}

// libvterm, loaded at run time so that the build does not depend on it.
struct VTermApi {
  void* (*vterm_new)(int rows, int cols) = nullptr;
  void (*vterm_free)(void*) = nullptr;
  void (*vterm_set_utf8)(void*, int) = nullptr;
  void* (*vterm_obtain_screen)(void*) = nullptr;
  void (*vterm_screen_reset)(void*, int) = nullptr;
  std::size_t (*vterm_input_write)(void*, const char*, std::size_t) = nullptr;

  static const VTermApi* get() {
    static const VTermApi api = [] {
      VTermApi a;
      void* lib = dlopen("libvterm.so.0", RTLD_NOW);
      if (!lib) return a;
      a.vterm_new = reinterpret_cast<decltype(a.vterm_new)>(dlsym(lib, "vterm_new"));
      a.vterm_free = reinterpret_cast<decltype(a.vterm_free)>(dlsym(lib, "vterm_free"));
      a.vterm_set_utf8 = reinterpret_cast<decltype(a.vterm_set_utf8)>(dlsym(lib, "vterm_set_utf8"));
      a.vterm_obtain_screen = reinterpret_cast<decltype(a.vterm_obtain_screen)>(dlsym(lib, "vterm_obtain_screen"));
      a.vterm_screen_reset = reinterpret_cast<decltype(a.vterm_screen_reset)>(dlsym(lib, "vterm_screen_reset"));
      a.vterm_input_write = reinterpret_cast<decltype(a.vterm_input_write)>(dlsym(lib, "vterm_input_write"));
      return a;
    }();
    return api.vterm_input_write && api.vterm_screen_reset ? &api : nullptr;
  }
};

void BM_LibVTerm(benchmark::State& state) {
  const auto kind = static_cast<Stream>(state.range(0));
  const std::string& data = stream_bytes(kind);
  if (data.empty()) return state.SkipWithError("set MIRVOL_TERM_BENCH_FILE to a file to feed");
  const VTermApi* api = VTermApi::get();
  if (!api) return state.SkipWithError("libvterm.so.0 not found (Debian package libvterm0)");
  state.SetLabel(kStreamNames[kind]);
  for (auto _ : state) {
    void* vt = api->vterm_new(24, 80);
    api->vterm_set_utf8(vt, 1);
    void* screen = api->vterm_obtain_screen(vt);
    api->vterm_screen_reset(screen, 1);
    for (std::size_t at = 0; at < data.size(); at += kChunk) {
      const std::size_t n = std::min(kChunk, data.size() - at);
      api->vterm_input_write(vt, data.data() + at, n);
    }
    api->vterm_free(vt);
  }
  report(state, data.size());
}

// Memory held by a terminal whose 10,000-row history is full of 80-column
// text: its heap and the cell pool's chunks that hold its rows.
double held_megabytes(std::size_t heap_before, const tivask::terminal::cell_pool::Usage& pool_before) {
  const auto pool = tivask::terminal::cell_pool::usage();
  const std::size_t chunks = pool.used_chunk_bytes() - pool_before.used_chunk_bytes();
  return static_cast<double>(mallinfo2().uordblks - heap_before + chunks) / 1e6;
}

void BM_TermMemoryFullHistory(benchmark::State& state) {
  std::string page;
  Random rng;
  for (int i = 0; i < 10100; ++i) {
    for (int c = 0; c < 79; ++c) page += static_cast<char>('a' + rng.below(26));
    page += "\r\n";
  }
  TermConfig config;
  config.scrolling_history = 10000;
  double megabytes = 0;
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    const auto pool_before = tivask::terminal::cell_pool::usage();
    {
      Term term(config, 80, 24, EventMailbox());
      Processor processor;
      term.advance(processor, page);
      if (term.history_size() != 10000) return state.SkipWithError("history not full");
      megabytes = held_megabytes(before, pool_before);
    }
  }
  state.counters["MB"] = megabytes;
}

double max_of(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

}  // namespace

BENCHMARK(BM_Term)->DenseRange(kPlainAscii, kFile)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ComputeStatistics("max", max_of)->ReportAggregatesOnly(true);
BENCHMARK(BM_LibVTerm)->DenseRange(kPlainAscii, kFile)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ComputeStatistics("max", max_of)->ReportAggregatesOnly(true);
BENCHMARK(BM_TermMemoryFullHistory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The repetitions of every benchmark take turns in random order, so that a
// change of load on a shared machine falls on Mirvol and libvterm alike.
// Flags given on the command line come later and win.
int main(int argc, char** argv) {
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> args(argv, argv + argc);
  args.insert(args.begin() + 1, interleave);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
