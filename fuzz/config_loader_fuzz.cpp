// The TOML and YAML configuration loaders with imports, the section readers
// and the key mover on arbitrary files. Input: up to three files separated by
// NUL bytes (main.toml or main.yml by the first byte's low bit, a.toml, b.yml).
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "tivask_config/bell_section.h"
#include "tivask_config/color_section.h"
#include "tivask_config/config_loader.h"
#include "tivask_config/general_sections.h"
#include "tivask_app/config/hints_section.h"
#include "tivask_config/launch_profiles.h"
#include "tivask_config/migrate.h"
#include "tivask_config/raw_config.h"
#include "tivask_config/shader_tables.h"
#include "tivask_config/window_identity.h"

namespace {

namespace fs = std::filesystem;
using namespace tivask::config;

const fs::path& work_dir() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "mirvol-config-fuzz-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    if (made == nullptr) std::abort();
    return fs::path(made);
  }();
  return dir;
}

void write(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void read_sections(const toml::table& root) {
  auto each = [&](std::string_view key, auto reader) {
    if (const toml::node* node = root.get(key)) (void)reader(*node);
  };
  each("font", read_font_section);
  each("mouse", read_mouse_section);
  each("scrolling", read_scrolling_section);
  each("debug", read_debug_section);
  each("general", read_general_section);
  each("terminal", read_terminal_section);
  each("selection", read_selection_section);
  each("colors", read_engine_colors);
  each("bell", read_bell_section);
  each("shaders", validate_shader_tables);
  each("profiles", read_profile_list);
  (void)deserialize_config_root(root);
  if (const auto* identity = root["window"]["identity"].node()) (void)read_window_identity(*identity);
  if (const auto* hints = root["hints"]["enabled"].as_array())
    for (const auto& hint : *hints) (void)read_hint(hint);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string_view files[3];
  for (auto& file : files) {
    std::size_t cut = input.find('\0');
    file = input.substr(0, cut);
    input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
  }
  const fs::path& dir = work_dir();
  fs::path main = dir / ((data[0] & 1) ? "main.yml" : "main.toml");
  write(main, files[0]);
  write(dir / "a.toml", files[1]);
  write(dir / "b.yml", files[2]);

  ConfigFile file{main, true, (data[0] & 1) ? ConfigFormat::Yaml : ConfigFormat::Toml};
  auto loaded = load_config_file<bool>(file, [](const toml::table& root) -> tivask::Result<bool> {
    read_sections(root);
    return true;
  });
  (void)loaded;
  (void)migrate_toml_renames(files[0]);
  return 0;
}
