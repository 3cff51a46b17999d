// Paste encoding must stay linear: a large clipboard with Windows line endings
// and stray end markers is encoded at well over 100 MB/s.
#include <benchmark/benchmark.h>

#include <string>

#include "tivask_app/input/paste_encoding.h"

namespace {

std::string sample_paste(std::size_t size) {
  const std::string line = "for (int i = 0; i < n; ++i) { total += values[i]; } // ~ \x1b[201~ end\r\n";
  std::string text;
  text.reserve(size + line.size());
  while (text.size() < size) text += line;
  text.resize(size);
  return text;
}

void BM_EncodePaste(benchmark::State& state) {
  const std::string text = sample_paste(static_cast<std::size_t>(state.range(0)));
  const tivask::input::InputModes modes{tivask::input::mode::bracketed_paste};
  for (auto _ : state) {
    auto bytes = tivask::input::encode_paste(text, modes);
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_EncodePaste)->Arg(1 << 20)->Arg(8 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
