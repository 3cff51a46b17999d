// Start-up cost of the command-line roads: `mirvol --version` must not load
// the interface, so it should cost little more than starting `true`. Each
// iteration starts the program and waits for it, like a shell would. The
// target is under 20 ms a run; a slower run marks the benchmark as failed.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kVersionBudgetSeconds = 0.020;

std::filesystem::path program_beside_this_one(const char* name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Starts `argv` with its output discarded and waits for it.
bool run_once(std::vector<std::string> argv_strings) {
  std::vector<char*> argv;
  for (auto& a : argv_strings) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int err = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) return false;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void measure(benchmark::State& state, const std::vector<std::string>& argv, double budget_seconds) {
  double total = 0;
  std::int64_t runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!run_once(argv)) {
      state.SkipWithError(("could not run " + argv.front()).c_str());
      return;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    total += elapsed.count();
    ++runs;
  }
  if (budget_seconds > 0 && runs > 0 && total / static_cast<double>(runs) > budget_seconds)
    state.SkipWithError("mean wall time over the 20 ms budget");
}

void BM_TrueWallTime(benchmark::State& state) { measure(state, {"true"}, 0); }
BENCHMARK(BM_TrueWallTime)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_MirvolVersionWallTime(benchmark::State& state) {
  measure(state, {program_beside_this_one("mirvol").string(), "--version"}, kVersionBudgetSeconds);
}
BENCHMARK(BM_MirvolVersionWallTime)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
