// Costs paid at each pane start and by background helpers of the shell layer.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "tivask_terminal/process/captured_process.h"
#include "tivask_terminal/shell/command_discovery.h"
#include "tivask_terminal/shell/shell_command.h"

namespace {

// A pane start normally only reads the unchanged rc file and compares it.
void BM_BashLaunchWithCurrentRcFile(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("mirvol-bench-" + std::to_string(::getpid()));
  ::setenv("MIRVOL_CONFIG_DIR", dir.c_str(), 1);
  tivask::shell::bash_launch_command("/bin/bash", {});
  for (auto _ : state) benchmark::DoNotOptimize(tivask::shell::bash_launch_command("/bin/bash", {}));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BashLaunchWithCurrentRcFile);

void BM_DiscoverCommandsOnPath(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tivask::shell::discover_commands());
}
BENCHMARK(BM_DiscoverCommandsOnPath)->Unit(benchmark::kMillisecond);

// Start, 10 ms polls and teardown of the shortest captured child.
void BM_CaptureTrue(benchmark::State& state) {
  const tivask::process::ProcessCommand command{"true"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(tivask::process::run_process_capture(command, std::chrono::seconds(10), 4096, {}));
  }
}
BENCHMARK(BM_CaptureTrue)->Unit(benchmark::kMillisecond);

}  // namespace
