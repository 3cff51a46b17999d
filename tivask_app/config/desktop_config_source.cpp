#include "tivask_app/config/desktop_config_source.h"

#include <fmt/format.h>

#include <cstdio>

#include "base/env.h"
#include "base/log.h"
#include "tivask_app/config/config_discovery.h"
#include "tivask_app/i18n/catalogue.h"
#include "tivask_app/config/engine_config_loader.h"
#include "tivask_app/config/section_writers.h"

namespace tivask::config {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLogTarget = "mirvol::config::source";

StartupWindow fail_startup(DesktopConfigSlots& slots, std::string text) {
  fmt::print(stderr, "{}{}\n", kDesktopMessagePrefix, text);
  slots.publish_override(DesktopConfigOverride{std::move(text), {}});
  return {};
}

fs::path base_dir_of(const std::vector<fs::path>& files) {
  fs::path dir = files.empty() || !files.front().has_parent_path() ? fs::path(".") : files.front().parent_path();
  std::error_code ec;
  fs::path canonical = fs::canonical(dir, ec);
  return ec ? dir : canonical;
}

}  // namespace

toml::table changed_desktop_sections(const EngineConfig& config) {
  const EngineConfig defaults = default_engine_config();
  toml::table out;
  if (!(config.font == defaults.font)) out.insert_or_assign("font", write_font_section(config.font));
  if (!(config.colors == defaults.colors)) out.insert_or_assign("colors", write_colors_section(config.colors));
  if (!(config.mouse == defaults.mouse)) out.insert_or_assign("mouse", write_mouse_section(config.mouse));
  return out;
}

StartupWindow load_desktop_config(const std::optional<fs::path>& config_file, DesktopConfigSlots& slots) {
  std::optional<fs::path> named = config_file;
  if (!named)
    if (auto env = env_nonempty(kDesktopConfigVar)) named = fs::path(*env);
  if (!named)
    if (auto env = env_nonempty(kDesktopConfigLegacyVar)) named = fs::path(*env);

  auto found = find_config_file(named);
  if (!found) return fail_startup(slots, found.error());
  if (!*found) {
    slots.publish_override(DesktopConfigOverride{});
    return {};
  }
  const ConfigFile& file = **found;

  auto loaded = load_engine_config(file);
  if (!loaded) return fail_startup(slots, fmt::format("{}: {}", file.path.string(), loaded.error().text()));
  const EngineConfig& config = loaded->config;

  toml::table table;
  if (file.format == ConfigFormat::Toml) {
    ErrorSlot error;
    table = read_config_with_imports(file.path, error, i18n::interface_language());
    if (error) return fail_startup(slots, *error);
  } else {
    table = changed_desktop_sections(config);
  }

  auto overrides = shader_settings_overrides(config.ui, config.shaders, base_dir_of(loaded->config_paths));
  if (!overrides) return fail_startup(slots, overrides.error().what());

  StartupWindow window;
  window.dimensions = config.window.configured_dimensions();
  window.position = config.window.position;

  if (!slots.publish_setting_overrides(std::move(*overrides)))
    log::warn(kLogTarget, "Desktop configuration was already initialized");
  slots.publish_override(DesktopConfigOverride{std::nullopt, std::move(table)});
  return window;
}

}  // namespace tivask::config
