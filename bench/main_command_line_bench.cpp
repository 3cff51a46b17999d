// What every start pays before it knows what to do: building the command
// tree and parsing a typical command line against it.

#include <benchmark/benchmark.h>

#include "tivask_app/cli/parser.h"
#include "tivask_app/main/command_tree.h"

namespace {

void BM_BuildCommandTree(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tivask::app::build_top_level_command("1.0.0 (abc)"));
}
BENCHMARK(BM_BuildCommandTree);

void BM_ParseTabMove(benchmark::State& state) {
  const auto tree = tivask::app::build_top_level_command("1.0.0 (abc)");
  const std::vector<std::string> args{"tab", "move", "1", "4", "--window", "2", "--pretty", "--timeout-ms", "5000"};
  for (auto _ : state) benchmark::DoNotOptimize(tivask::cli::parse_command_line(tree, args));
}
BENCHMARK(BM_ParseTabMove);

}  // namespace
