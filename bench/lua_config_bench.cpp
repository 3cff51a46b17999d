// A typical Lua configuration must load in well under 20 ms, and a runaway
// loop must reach the interrupt budget within half a second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "tivask_config/lua_runtime/config_runtime.h"

namespace {

std::filesystem::path write_config(const char* name, const char* text) {
  const auto dir = std::filesystem::temp_directory_path() / ("mirvol-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto path = dir / name;
  std::ofstream(path) << text;
  return path;
}

const char* kTypical = R"(
local mirvol = require 'mirvol'
local config = mirvol.config_builder()
config.font = { size = 13, normal = { family = "JetBrains Mono" } }
config.window = { opacity = 0.95, padding = { x = 4, y = 4 } }
config.scrolling = { history = 10000, multiplier = 3 }
local palette = {}
for i = 1, 16 do palette[i] = string.format("#%02x%02x%02x", i * 10, i * 5, i * 3) end
config.colors = { indexed = palette }
config.profiles = mirvol.array({ { name = "bash", program = "/bin/bash" } })
return config
)";

void BM_LoadTypicalLuaConfig(benchmark::State& state) {
  const auto path = write_config("typical.lua", kTypical);
  for (auto _ : state) {
    auto loaded = tivask::load_lua_config(path, {}, "bench");
    if (!loaded) state.SkipWithError(loaded.error().text().c_str());
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_LoadTypicalLuaConfig)->Unit(benchmark::kMillisecond);

void BM_RunawayLoopReachesBudget(benchmark::State& state) {
  const auto path = write_config("runaway.lua", "for i = 1, 1e9 do end return {}");
  for (auto _ : state) {
    auto loaded = tivask::load_lua_config(path, {}, "bench");
    if (loaded) state.SkipWithError("the loop was not stopped");
  }
}
BENCHMARK(BM_RunawayLoopReachesBudget)->Unit(benchmark::kMillisecond);

}  // namespace
