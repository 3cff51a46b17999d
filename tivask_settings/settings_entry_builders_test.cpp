#include "tivask_settings/settings_entry_builders.h"

#include <gtest/gtest.h>

#include "tivask_settings/ui_setting_kind.h"

namespace tivask::settings {
namespace {

using Entries = std::vector<SettingsEntry>;

TEST(SettingsEntryBuilders, BackgroundEffectTurnsExactlyOneSwitchOn) {
  EXPECT_EQ(background_effect_entries("neon_vortex"),
            (Entries{{"background_effect_grain", "false"},
                     {"background_effect_neon_vortex", "true"},
                     {"background_effect_aurora_ribbons", "false"},
                     {"background_effect_liquid_silk", "false"},
                     {"background_wgsl_enabled", "false"}}));
  const auto off = background_effect_entries("off");
  ASSERT_TRUE(off);
  for (const auto& entry : *off) EXPECT_EQ(entry.value, "false") << entry.key;
  EXPECT_EQ(background_effect_entries("wgsl")->back(), (SettingsEntry{"background_wgsl_enabled", "true"}));
  EXPECT_EQ(background_effect_entries("Grain"), std::nullopt);
  EXPECT_EQ(background_effect_entries(""), std::nullopt);
}

TEST(SettingsEntryBuilders, PromptSuggestions) {
  EXPECT_EQ(prompt_suggestion_entries("openai", "gpt-x", true),
            (Entries{{"prompt_suggestions_enabled", "1"},
                     {"prompt_suggestions_provider_id", "openai"},
                     {"prompt_suggestions_model", "gpt-x"}}));
  EXPECT_EQ(prompt_suggestion_entries("", "", false),
            (Entries{{"prompt_suggestions_enabled", "0"},
                     {"prompt_suggestions_provider_id", ""},
                     {"prompt_suggestions_model", ""}}));
  EXPECT_EQ(prompt_suggestion_entries("openai", "", true), std::nullopt);
  EXPECT_EQ(prompt_suggestion_entries("open ai", "m", false), std::nullopt);
  EXPECT_EQ(prompt_suggestion_entries("p", "m\n", false), std::nullopt);
}

TEST(SettingsEntryBuilders, TerminalEffectPaths) {
  const auto two = terminal_effect_path_entries({"a.glsl", "C:/fx/b c.glsl"});
  ASSERT_TRUE(two);
  ASSERT_EQ(two->size(), 8u);
  EXPECT_EQ((*two)[0], (SettingsEntry{"terminal_effect_path", "a.glsl"}));
  EXPECT_EQ((*two)[1], (SettingsEntry{"terminal_effect_path_2", "C:/fx/b c.glsl"}));
  for (std::size_t i = 2; i < 8; ++i) {
    EXPECT_EQ((*two)[i], (SettingsEntry{"terminal_effect_path_" + std::to_string(i + 1), ""}));
  }
  EXPECT_EQ(terminal_effect_path_entries(std::vector<std::string>(9, "a")),
            std::unexpected(std::string("at most eight effect sources are supported")));
  for (const char* bad : {"a.glsl ", " a", "", "a\nb", "a\u0085b", "a\tb"}) {
    EXPECT_EQ(terminal_effect_path_entries({"ok", bad}),
              std::unexpected(std::string("effect paths must fit the line-based settings format")))
        << bad;
  }
}

TEST(SettingsEntryBuilders, AiHookSwitches) {
  const auto on = ai_hook_entries(true);
  ASSERT_EQ(on.size(), 15u);
  EXPECT_EQ(on.front(), (SettingsEntry{"ai_hooks", "1"}));
  EXPECT_EQ(on[1].key, "ai_hooks_claude");
  EXPECT_EQ(on.back(), (SettingsEntry{"ai_hooks_antigravity", "1"}));
  for (const auto& entry : ai_hook_entries(false)) EXPECT_EQ(entry.value, "0");
  EXPECT_EQ(ai_hook_default_entries(),
            (Entries{{"ai_hooks", "1"}, {"ai_hooks_claude", "1"}, {"ai_hooks_codex", "1"}}));
}

TEST(SettingsEntryBuilders, ExclusiveSwitchComparesBytes) {
  EXPECT_EQ(exclusive_switch_entries("b", {{"k1", "a"}, {"k2", "b"}, {"k3", "B"}}),
            (Entries{{"k1", "false"}, {"k2", "true"}, {"k3", "false"}}));
}

TEST(UiSettingKind, ClassifiesKeysExactly) {
  const std::vector<std::pair<std::string, std::optional<UiSettingKind>>> cases = {
      {"sidebar_width", UiSettingKind::number}, {"sidebar_w", UiSettingKind::number},
      {"ghost", UiSettingKind::boolean},        {"pane_card_shadow", UiSettingKind::boolean},
      {"theme", UiSettingKind::text},           {"quick_terminal_mode", UiSettingKind::text},
      {"shell", std::nullopt},                  {"keybind", std::nullopt},
      {"Theme", std::nullopt},                  {"terminal_effect_speed", std::nullopt},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(ui_setting_kind(key), expected) << key;
}

}  // namespace
}  // namespace tivask::settings
