// Throughput of the output pre-scanner, which sits in front of every byte a
// shell writes: escape-free 64 KiB chunks (the common case) beside memchr for
// ESC over the same buffer, and output dense with shell marks. The ZMODEM
// detector runs over the same plain chunks. Read the bytes_per_second column:
// the plain-text scan should stay at 2 GB/s or more.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "tivask_terminal/side/prescan.h"
#include "tivask_terminal/side/zmodem.h"

namespace {

using tivask::terminal::PrescanState;
using tivask::terminal::prescan_pty_output;
using tivask::terminal::ZmodemDetector;

constexpr std::size_t kChunk = 64 * 1024;

std::string plain_chunk() {
  std::string text;
  text.reserve(kChunk);
  const std::string_view line = "drwxr-xr-x  2 user user  4096 Dec 17 19:00 some-directory-name\r\n";
  while (text.size() < kChunk) text.append(line.substr(0, std::min(line.size(), kChunk - text.size())));
  return text;
}

void BM_PrescanPlainText(benchmark::State& state) {
  const std::string chunk = plain_chunk();
  PrescanState scanner;
  for (auto _ : state) {
    auto events = prescan_pty_output(scanner, chunk);
    benchmark::DoNotOptimize(events);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chunk.size()));
}
BENCHMARK(BM_PrescanPlainText);

void BM_MemchrEscape(benchmark::State& state) {
  const std::string chunk = plain_chunk();
  for (auto _ : state) {
    const void* found = std::memchr(chunk.data(), 0x1b, chunk.size());
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chunk.size()));
}
BENCHMARK(BM_MemchrEscape);

void BM_PrescanShellMarks(benchmark::State& state) {
  std::string chunk;
  while (chunk.size() < kChunk) {
    chunk += "\x1b]133;A\x07\x1b[32muser@host\x1b[0m:~$ \x1b]133;B\x07ls -la\r\n\x1b]133;C\x07";
    chunk += plain_chunk().substr(0, 400);
    chunk += "\x1b]133;D;0\x07\x1b]7;file://host/home/user\x07";
  }
  PrescanState scanner;
  for (auto _ : state) {
    auto events = prescan_pty_output(scanner, chunk);
    benchmark::DoNotOptimize(events);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chunk.size()));
}
BENCHMARK(BM_PrescanShellMarks);

void BM_ZmodemPlainText(benchmark::State& state) {
  const std::string chunk = plain_chunk();
  ZmodemDetector detector;
  for (auto _ : state) {
    auto found = detector.detect_zmodem_start(chunk);
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chunk.size()));
}
BENCHMARK(BM_ZmodemPlainText);

}  // namespace
