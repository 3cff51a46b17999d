// Sixel decoding speed on a 1000 x 1000 image: measuring (what happens when
// the image arrives) and painting into RGBA (what the renderer asks for).
// Read the Mpixel/s column.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "tivask_terminal/graphics/sixel.h"

namespace {

using tivask::terminal::Rgb;
using tivask::terminal::graphics::decode_sixel_rgba;
using tivask::terminal::graphics::scan_sixel;

constexpr int kSide = 1000;
constexpr int kColours = 16;

// Shaped like an encoder's output: per band one pass per colour, runs of
// equal sixels compressed with repeats.
std::string make_image() {
  uint64_t state = 0x9E3779B97F4A7C15ull;
  const auto next = [&state] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state >> 33);
  };
  std::string out = "\x1bP0;0;0q\"1;1;" + std::to_string(kSide) + ";" + std::to_string(kSide);
  for (int c = 0; c < kColours; ++c) {
    out += "#" + std::to_string(c) + ";2;" + std::to_string(c * 6) + ";" + std::to_string(100 - c * 6) + ";50";
  }
  for (int band = 0; band < (kSide + 5) / 6; ++band) {
    for (int c = 0; c < kColours; ++c) {
      out += "#" + std::to_string(c);
      int x = 0;
      while (x < kSide) {
        const int run = 1 + static_cast<int>(next() % 12);
        const int count = std::min(run, kSide - x);
        const char sixel = static_cast<char>(0x3F + (next() % 64));
        if (count > 3) {
          out += "!" + std::to_string(count) + sixel;
        } else {
          out.append(static_cast<std::size_t>(count), sixel);
        }
        x += count;
      }
      out += '$';
    }
    out += '-';
  }
  out += "\x1b\\";
  return out;
}

void set_rate(benchmark::State& state) {
  state.counters["Mpixel/s"] =
      benchmark::Counter(static_cast<double>(kSide) * kSide / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SixelMeasure(benchmark::State& state) {
  const std::string image = make_image();
  for (auto _ : state) benchmark::DoNotOptimize(scan_sixel(image));
  set_rate(state);
}
BENCHMARK(BM_SixelMeasure)->Unit(benchmark::kMillisecond);

void BM_SixelDecodeRgba(benchmark::State& state) {
  const auto image = scan_sixel(make_image());
  if (!image) {
    state.SkipWithError("the benchmark image does not decode");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(decode_sixel_rgba(*image, Rgb{0, 0, 0}));
  set_rate(state);
}
BENCHMARK(BM_SixelDecodeRgba)->Unit(benchmark::kMillisecond);

}  // namespace
