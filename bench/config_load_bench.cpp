// Loading an engine configuration with 2,000 key bindings, against toml++'s
// bare parse of the same text. The load reads the file, resolves imports,
// merges and runs the section readers; it should cost at most twice the parse.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <toml++/toml.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tivask_config/color_section.h"
#include "tivask_config/config_loader.h"
#include "tivask_config/general_sections.h"

namespace {

namespace fs = std::filesystem;
using namespace tivask::config;

std::string config_text() {
  std::string text =
      "[general]\nlive_config_reload = true\n[font]\nsize = 12\nnormal = { family = 'Mono' }\n"
      "[colors.primary]\nforeground = '#d6daea'\nbackground = '#080a18'\n[scrolling]\nhistory = 50000\n";
  static const char* kKeys[] = {"A", "B", "C", "D", "E", "F", "G", "H", "Up", "Down", "PageUp", "F5"};
  static const char* kMods[] = {"Control", "Control|Shift", "Alt", "Super"};
  for (int i = 0; i < 2000; ++i) {
    text += "[[keyboard.bindings]]\nkey = '";
    text += kKeys[i % 12];
    text += "'\nmods = '";
    text += kMods[i % 4];
    text += "'\nmode = '~Vi'\n";
    text += (i % 3 == 0) ? "chars = '\\u001b[" + std::to_string(i) + "~'\n" : "action = 'Copy'\n";
  }
  return text;
}

const fs::path& config_file() {
  static const fs::path path = [] {
    fs::path p = fs::temp_directory_path() / ("mirvol-config-bench-" + std::to_string(::getpid()) + ".toml");
    std::ofstream(p) << config_text();
    return p;
  }();
  return path;
}

void BM_BareTomlParse(benchmark::State& state) {
  std::string text = config_text();
  for (auto _ : state) {
    toml::table table = toml::parse(text);
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_BareTomlParse);

void BM_LoadConfigFile(benchmark::State& state) {
  ConfigFile file{config_file(), true, ConfigFormat::Toml};
  for (auto _ : state) {
    auto loaded = load_config_file<bool>(file, [](const toml::table& root) -> tivask::Result<bool> {
      if (const auto* font = root.get("font")) benchmark::DoNotOptimize(read_font_section(*font));
      if (const auto* colors = root.get("colors")) benchmark::DoNotOptimize(read_engine_colors(*colors));
      if (const auto* scrolling = root.get("scrolling")) benchmark::DoNotOptimize(read_scrolling_section(*scrolling));
      if (const auto* general = root.get("general")) benchmark::DoNotOptimize(read_general_section(*general));
      return true;
    });
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_LoadConfigFile);

}  // namespace
