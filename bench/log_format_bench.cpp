#include <benchmark/benchmark.h>

#include "base/file_logger.h"

static void BM_FormatLogRecord(benchmark::State& state) {
  for (auto _ : state) {
    auto text = tivask::format_log_record(std::chrono::nanoseconds(1'500'000'000), tivask::LogLevel::info,
                                          "tivask", "first line\nsecond line");
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FormatLogRecord);
