// Building the settings record runs on the UI thread whenever a view needs a
// current value: parse a full settings file and build the record.
#include <benchmark/benchmark.h>

#include <string>

#include "tivask_settings/keybind_lines.h"
#include "tivask_settings/settings_keys.h"
#include "tivask_settings/settings_record.h"
#include "tivask_settings/settings_text.h"

namespace {

using namespace tivask::settings;

// Every recognised key with a plausible value, plus other subsystems' lines.
std::string full_settings_file() {
  std::string text;
  for (const auto key : kRecognisedSettingsKeys) {
    text += std::string(key) + (key == "keybind" ? "=ctrl-t:workspace::NewTab" : "=1") + "\n";
  }
  for (int i = 0; i < 20; ++i) text += "saved_hosts_" + std::to_string(i) + "=host" + std::to_string(i) + ".example\n";
  return text;
}

void BM_ParseAndBuildRecord(benchmark::State& state) {
  const std::string text = full_settings_file();
  for (auto _ : state) {
    benchmark::DoNotOptimize(SettingsRecord::from_map(parse_settings_text(text)));
  }
}
BENCHMARK(BM_ParseAndBuildRecord);

void BM_RewriteOneKey(benchmark::State& state) {
  const std::string text = full_settings_file();
  const std::vector<SettingsEntry> entries = {{"theme", "Paper"}};
  for (auto _ : state) benchmark::DoNotOptimize(rewrite_settings_text(text, entries));
}
BENCHMARK(BM_RewriteOneKey);

}  // namespace
