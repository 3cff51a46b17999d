#pragma once
// Turning a settings page's choice into the entries to save.

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tivask_settings/settings_text.h"

namespace tivask::settings {

// One entry per (key, name) pair: "true" for the pair whose name is `selected`
// (byte for byte), "false" for the others.
std::vector<SettingsEntry> exclusive_switch_entries(
    std::string_view selected, const std::vector<std::pair<std::string_view, std::string_view>>& pairs);

// The five background-effect switches with exactly `effect` on: off, grain,
// neon_vortex, aurora_ribbons, liquid_silk or wgsl. None for any other name.
std::optional<std::vector<SettingsEntry>> background_effect_entries(std::string_view effect);

// prompt_suggestions_enabled ("1"/"0"), _provider_id and _model; none when a
// field is not a token, or the switch is on without both fields.
std::optional<std::vector<SettingsEntry>> prompt_suggestion_entries(std::string_view provider_id,
                                                                    std::string_view model, bool enabled);

// The eight terminal-effect path keys: the given paths, then empty values that
// clear the rest. The error text is shown by the page.
std::expected<std::vector<SettingsEntry>, std::string> terminal_effect_path_entries(
    const std::vector<std::string>& paths);

// The fourteen per-agent hook switches, in order.
inline constexpr std::array<std::string_view, 14> kAiHookAgentKeys = {
    "ai_hooks_claude", "ai_hooks_codex",  "ai_hooks_opencode",  "ai_hooks_pi",   "ai_hooks_copilot",
    "ai_hooks_grok",   "ai_hooks_omp",    "ai_hooks_cursor",    "ai_hooks_kimi", "ai_hooks_qoder",
    "ai_hooks_codebuddy", "ai_hooks_qwen", "ai_hooks_droid", "ai_hooks_antigravity",
};

// ai_hooks and every per-agent key, all "1" or all "0".
std::vector<SettingsEntry> ai_hook_entries(bool enabled);
// ai_hooks, ai_hooks_claude and ai_hooks_codex, each "1".
std::vector<SettingsEntry> ai_hook_default_entries();

}  // namespace tivask::settings
