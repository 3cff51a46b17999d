#include "tivask_app/config/ui_section.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "tivask_config/value_reader.h"
#include "tivask_settings/settings_values.h"
#include "tivask_settings/ui_setting_kind.h"
#include "tivask_settings/unicode_text.h"

namespace tivask::config {
namespace {

using settings::UiSettingKind;

std::string_view kind_word(UiSettingKind kind) {
  switch (kind) {
    case UiSettingKind::boolean: return "Boolean";
    case UiSettingKind::number: return "Number";
    case UiSettingKind::text: return "String";
  }
  return "String";
}

bool fits_kind(UiSettingKind kind, const toml::node& value) {
  switch (kind) {
    case UiSettingKind::boolean: return value.is_boolean();
    case UiSettingKind::number:
      if (value.is_integer()) return true;
      if (const auto* f = value.as_floating_point()) return std::isfinite(f->get());
      return false;
    case UiSettingKind::text:
      if (const auto* s = value.as_string()) return !settings::has_control_char(s->get());
      return false;
  }
  return false;
}

std::string double_text(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, end);
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

std::string resolved_path_text(const std::filesystem::path& base_dir, std::string_view path) {
  return (base_dir / std::filesystem::path(path)).string();
}

}  // namespace

std::string float_setting_text(float value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

Result<toml::table> validate_ui_section(const toml::node& value) {
  auto table = expect_mapping(value);
  if (!table) return fail(table.error());
  for (const auto& [key, node] : **table) {
    auto kind = settings::ui_setting_kind(key.str());
    if (!kind) return fail(read_error(fmt::format("unknown UI setting: ui.{}", key.str())));
    if (!fits_kind(*kind, node))
      return fail(read_error(fmt::format("ui.{} requires a {} value", key.str(), kind_word(*kind))));
    if (key.str() == "text_antialiasing" && !settings::parse_text_antialiasing(node.as_string()->get()))
      return fail(read_error("ui.text_antialiasing must be one of: grayscale, subpixel, system"));
  }
  if ((*table)->contains("sidebar_width") && (*table)->contains("sidebar_w"))
    return fail(read_error("use only ui.sidebar_width, not both sidebar width aliases"));
  return **table;
}

SettingOverride ui_entry_to_setting(std::string_view key, const toml::node& value,
                                    const std::filesystem::path& base_dir) {
  std::string name = key == "sidebar_width" ? "sidebar_w" : std::string(key);
  if (const auto* s = value.as_string()) {
    if (key == "background_image" && !s->get().empty()) return {name, resolved_path_text(base_dir, s->get())};
    return {name, s->get()};
  }
  if (const auto* b = value.as_boolean()) return {name, b->get() ? "1" : "0"};
  if (const auto* i = value.as_integer()) return {name, std::to_string(i->get())};
  if (const auto* f = value.as_floating_point()) return {name, double_text(f->get())};
  return {name, ""};
}

Result<std::vector<SettingOverride>> shader_settings_overrides(const toml::table& ui,
                                                               const std::optional<ShaderTables>& shaders,
                                                               const std::filesystem::path& base_dir) {
  std::vector<SettingOverride> out;
  for (const auto& [key, node] : ui) out.push_back(ui_entry_to_setting(key.str(), node, base_dir));
  if (!shaders) return out;

  if (const auto& b = shaders->background) {
    std::string preset = "off";
    if (b->enabled && b->path) {
      preset = "wgsl";
    } else if (b->enabled && b->preset) {
      preset = *b->preset;
    }
    static constexpr std::pair<std::string_view, std::string_view> kSwitches[] = {
        {"background_effect_grain", "grain"},
        {"background_effect_neon_vortex", "neon_vortex"},
        {"background_effect_aurora_ribbons", "aurora_ribbons"},
        {"background_effect_liquid_silk", "liquid_silk"},
        {"background_wgsl_enabled", "wgsl"},
    };
    for (const auto& [key, name] : kSwitches) out.emplace_back(key, name == preset ? "true" : "false");
    if (b->path) {
      std::string path = resolved_path_text(base_dir, *b->path);
      if (auto ok = check_effect_path(path); !ok) return fail(ok.error());
      out.emplace_back("background_wgsl_path", std::move(path));
    }
    if (b->speed) out.emplace_back("background_shader_speed", float_setting_text(*b->speed));
    if (b->frame_rate) out.emplace_back("background_shader_frame_rate", std::to_string(*b->frame_rate));
    if (b->parameter) out.emplace_back("background_shader_parameter", float_setting_text(*b->parameter));
  }

  if (const auto& t = shaders->terminal) {
    out.emplace_back("terminal_effect_enabled", t->enabled ? "true" : "false");
    if (t->paths.size() > kMaxEffectSources) return fail(read_error("at most eight effect sources are supported"));
    std::vector<std::string> paths;
    for (const auto& path : t->paths) {
      paths.push_back(resolved_path_text(base_dir, path));
      if (auto ok = check_effect_path(paths.back()); !ok) return fail(ok.error());
    }
    for (std::size_t i = 0; i < kMaxEffectSources; ++i) {
      std::string key = i == 0 ? "terminal_effect_path" : fmt::format("terminal_effect_path_{}", i + 1);
      out.emplace_back(std::move(key), i < paths.size() ? paths[i] : std::string());
    }
    if (t->animation) out.emplace_back("terminal_effect_animation", *t->animation);
    if (t->speed) out.emplace_back("terminal_effect_speed", float_setting_text(*t->speed));
    if (t->frame_rate) out.emplace_back("terminal_effect_frame_rate", std::to_string(*t->frame_rate));
    if (t->parameters)
      for (std::size_t i = 0; i < 4; ++i)
        out.emplace_back(fmt::format("terminal_effect_parameter_{}", i + 1), float_setting_text((*t->parameters)[i]));
  }
  return out;
}

}  // namespace tivask::config
