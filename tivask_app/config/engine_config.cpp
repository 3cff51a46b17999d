#include "tivask_app/config/engine_config.h"

#include <fmt/format.h>

#include <functional>
#include <string_view>

#include "tivask_app/config/binding_list.h"
#include "tivask_app/config/default_bindings.h"
#include "tivask_app/config/keyboard_section.h"
#include "tivask_app/config/ui_section.h"
#include "tivask_config/value_reader.h"

namespace tivask::config {
namespace {

// Hands the key-binding reader's findings to the diagnostics reporters.
void report_issues(const ConfigIssues& issues) {
  for (const auto& issue : issues) {
    if (issue.kind == ConfigIssue::Kind::unused_key) {
      report_unused_config_key(kDeriveTarget, issue.key);
      continue;
    }
    std::string prefix = fmt::format("Config error: {}: ", issue.key);
    std::string_view text = issue.message;
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    report_config_error(kDeriveTarget, issue.key, text);
  }
}

Result<std::vector<KeyBinding>> read_keyboard(const toml::node& value) {
  ConfigIssues issues;
  auto bindings = read_keyboard_section(value, issues);
  report_issues(issues);
  return bindings;
}

Result<toml::table> read_ui(const toml::node& value) { return validate_ui_section(value); }

Result<std::optional<ShaderTables>> read_shaders(const toml::node& value) {
  auto tables = validate_shader_tables(value);
  if (!tables) return fail(tables.error());
  return std::optional<ShaderTables>(std::move(*tables));
}

struct DeprecatedKey {
  std::string_view key;
  std::string_view current;
  std::function<Status(EngineConfig&, const toml::node&)> read;
  std::function<void(EngineConfig&)> clear;
};

template <class M, class Reader>
DeprecatedKey deprecated(std::string_view key, std::string_view current, std::optional<M> EngineConfig::*member,
                         Reader reader) {
  return DeprecatedKey{key, current,
                       [member, reader](EngineConfig& config, const toml::node& value) -> Status {
                         auto read = reader(value);
                         if (!read) return fail(read.error());
                         config.*member = std::move(*read);
                         return {};
                       },
                       [member](EngineConfig& config) { config.*member = std::nullopt; }};
}

const std::vector<Field<EngineConfig>>& root_fields() {
  static const std::vector<Field<EngineConfig>> kFields = {
      field("bell", &EngineConfig::bell, read_bell_section),
      field("colors", &EngineConfig::colors, read_engine_colors),
      field("cursor", &EngineConfig::cursor, read_cursor_section),
      field("debug", &EngineConfig::debug, read_debug_section),
      field("env", &EngineConfig::env, read_env_section),
      field("font", &EngineConfig::font, read_font_section),
      field("general", &EngineConfig::general, read_general_section),
      field("hints", &EngineConfig::hints, read_hints_section),
      field("keyboard", &EngineConfig::key_bindings, read_keyboard),
      field("mouse", &EngineConfig::mouse, read_mouse_config),
      field("profiles", &EngineConfig::profiles, read_profile_list),
      field("scrolling", &EngineConfig::scrolling, read_scrolling_section),
      field("selection", &EngineConfig::selection, read_selection_section),
      field("shaders", &EngineConfig::shaders, read_shaders),
      field("terminal", &EngineConfig::terminal, read_terminal_section),
      field("ui", &EngineConfig::ui, read_ui),
      field("window", &EngineConfig::window, read_window_section),
  };
  return kFields;
}

const std::vector<DeprecatedKey>& deprecated_keys() {
  static const std::vector<DeprecatedKey> kKeys = {
      deprecated("import", "general.import", &EngineConfig::import, read_text_list),
      deprecated("live_config_reload", "general.live_config_reload", &EngineConfig::live_config_reload, read_bool),
      deprecated("shell", "terminal.shell", &EngineConfig::shell, read_program),
      deprecated("working_directory", "general.working_directory", &EngineConfig::working_directory, read_string),
  };
  return kKeys;
}

}  // namespace

EngineConfig default_engine_config() {
  EngineConfig config;
  config.hints = default_hints_section();
  config.mouse.bindings = default_mouse_bindings();
  config.key_bindings = default_key_bindings();
  return config;
}

Result<std::map<std::string, std::string>> read_env_section(const toml::node& value) {
  const auto* table = value.as_table();
  if (table == nullptr) return fail(invalid_type(value, "a map"));
  std::map<std::string, std::string> out;
  for (const auto& [key, node] : *table) {
    auto text = read_string(node);
    if (!text) return fail(text.error());
    out.emplace(std::string(key.str()), std::move(*text));
  }
  return out;
}

Result<MouseConfig> read_mouse_config(const toml::node& value) {
  auto section = read_mouse_section(value);
  if (!section) return fail(section.error());
  MouseConfig out{default_mouse_bindings(), section->hide_when_typing, section->focus_follows_mouse};
  if (section->bindings) {
    auto merged = read_mouse_binding_list(*section->bindings, out.bindings);
    if (merged) out.bindings = std::move(merged->bindings);
  }
  return out;
}

Result<EngineConfig> read_engine_config(const toml::node& value) {
  auto table = expect_mapping(value);
  if (!table) return fail(table.error());
  EngineConfig config = default_engine_config();
  std::vector<std::string_view> unused;
  for (const auto& [key, node] : **table) {
    std::string_view name = key.str();
    bool known = false;
    for (const auto& f : root_fields()) {
      if (f.key != name) continue;
      known = true;
      if (auto status = f.read(config, node); !status) report_config_error(kDeriveTarget, name, status.error().what());
      break;
    }
    for (const auto& d : deprecated_keys()) {
      if (known || d.key != name) continue;
      known = true;
      if (is_none_text(node)) {
        d.clear(config);
        break;
      }
      if (auto status = d.read(config, node); !status) report_config_error(kDeriveTarget, name, status.error().what());
      report_config_deprecation(
          kDeriveTarget, name,
          fmt::format("Config warning: {} has been deprecated; use {} instead\nUse `tivask migrate` to "
                      "automatically resolve it",
                      name, d.current));
    }
    if (!known) unused.push_back(name);
  }
  for (auto key : unused) report_unused_config_key(kDeriveTarget, key);
  return config;
}

}  // namespace tivask::config
