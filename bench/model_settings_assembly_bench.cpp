// The desktop `Settings` are assembled again on every settings change: parse a
// typical settings file into its record, then join it with the published
// configuration table and the built-in theme. Target: well under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "tivask_app/config/desktop_settings.h"
#include "tivask_settings/settings_record.h"
#include "tivask_settings/settings_text.h"

namespace {

using namespace tivask;

constexpr const char* kSettingsFile =
    "theme=Nord\nfont_family=Iosevka\nfont_size=14\nopacity=0.95\nblur=mica\nligatures=on\n"
    "pane_card_radius=10\npane_card_gutter=6\ncursor_shape=bar\nscrollback_lines=20000\n"
    "background=#101418\nfocus_follows_mouse=true\nlanguage=en-US\n";

constexpr const char* kConfig = R"(
[font]
size = 12.5
offset = { x = 0, y = 3 }
[font.normal]
family = "JetBrains Mono"
[font.bold]
family = "JetBrains Mono Bold"
[colors.primary]
foreground = "#d8dee9"
background = "#2e3440"
[colors.cursor]
background = "#88c0d0"
[colors.selection]
background = "#434c5e"
[colors.normal]
black = "#3b4252"
red = "#bf616a"
green = "#a3be8c"
yellow = "#ebcb8b"
blue = "#81a1c1"
magenta = "#b48ead"
cyan = "#88c0d0"
white = "#e5e9f0"
[colors.bright]
black = "#4c566a"
red = "#bf616a"
[[colors.indexed_colors]]
index = 16
color = "#d08770"
[mouse]
focus_follows_mouse = false
)";

void BM_AssembleSettings(benchmark::State& state) {
  config::DesktopConfigSlots slots;
  slots.publish_override(config::DesktopConfigOverride{std::nullopt, toml::parse(kConfig)});
  for (auto _ : state) {
    auto record = settings::SettingsRecord::from_map(settings::parse_settings_text(kSettingsFile));
    benchmark::DoNotOptimize(config::load_toml_config(7, record, {}, slots));
  }
}
BENCHMARK(BM_AssembleSettings)->Unit(benchmark::kMicrosecond);

}  // namespace
