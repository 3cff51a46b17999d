#include "tivask_settings/settings_entry_builders.h"

#include "tivask_settings/settings_keys.h"
#include "tivask_settings/settings_values.h"
#include "tivask_settings/unicode_text.h"

namespace tivask::settings {

std::vector<SettingsEntry> exclusive_switch_entries(
    std::string_view selected, const std::vector<std::pair<std::string_view, std::string_view>>& pairs) {
  std::vector<SettingsEntry> entries;
  for (const auto& [key, name] : pairs) {
    entries.push_back(SettingsEntry{std::string(key), name == selected ? "true" : "false"});
  }
  return entries;
}

std::optional<std::vector<SettingsEntry>> background_effect_entries(std::string_view effect) {
  const std::vector<std::pair<std::string_view, std::string_view>> pairs = {
      {"background_effect_grain", "grain"},
      {"background_effect_neon_vortex", "neon_vortex"},
      {"background_effect_aurora_ribbons", "aurora_ribbons"},
      {"background_effect_liquid_silk", "liquid_silk"},
      {"background_wgsl_enabled", "wgsl"},
  };
  bool known = effect == "off";
  for (const auto& pair : pairs) known = known || pair.second == effect;
  if (!known) return std::nullopt;
  return exclusive_switch_entries(effect, pairs);
}

std::optional<std::vector<SettingsEntry>> prompt_suggestion_entries(std::string_view provider_id,
                                                                    std::string_view model, bool enabled) {
  if (!is_settings_token(provider_id) || !is_settings_token(model)) return std::nullopt;
  if (enabled && !prompt_suggestion_fields_valid(provider_id, model)) return std::nullopt;
  return std::vector<SettingsEntry>{
      {"prompt_suggestions_enabled", enabled ? "1" : "0"},
      {"prompt_suggestions_provider_id", std::string(provider_id)},
      {"prompt_suggestions_model", std::string(model)},
  };
}

std::expected<std::vector<SettingsEntry>, std::string> terminal_effect_path_entries(
    const std::vector<std::string>& paths) {
  if (paths.size() > kTerminalEffectPathKeys.size()) {
    return std::unexpected(std::string("at most eight effect sources are supported"));
  }
  for (const auto& path : paths) {
    if (path.empty() || trim_unicode(path) != path || has_control_char(path)) {
      return std::unexpected(std::string("effect paths must fit the line-based settings format"));
    }
  }
  std::vector<SettingsEntry> entries;
  for (std::size_t i = 0; i < kTerminalEffectPathKeys.size(); ++i) {
    entries.push_back(SettingsEntry{std::string(kTerminalEffectPathKeys[i]), i < paths.size() ? paths[i] : ""});
  }
  return entries;
}

std::vector<SettingsEntry> ai_hook_entries(bool enabled) {
  const std::string value = enabled ? "1" : "0";
  std::vector<SettingsEntry> entries = {{"ai_hooks", value}};
  for (const auto key : kAiHookAgentKeys) entries.push_back(SettingsEntry{std::string(key), value});
  return entries;
}

std::vector<SettingsEntry> ai_hook_default_entries() {
  return {{"ai_hooks", "1"}, {"ai_hooks_claude", "1"}, {"ai_hooks_codex", "1"}};
}

}  // namespace tivask::settings
