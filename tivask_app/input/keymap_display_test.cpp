#include "tivask_app/input/keymap_display.h"

#include <gtest/gtest.h>

#include "tivask_app/config/default_bindings.h"

namespace tivask::input {
namespace {

using config::PlainAction;

std::string current(PlainAction action, const std::vector<KeybindOverride>& overrides) {
  auto label = current_keystroke_label(true, action, read_keystroke_overrides(overrides),
                                       config::cached_default_key_bindings());
  if (!label) return "(none)";
  return label->label + (label->from_override ? " [override]" : "");
}

TEST(KeymapDisplay, CurrentKeystrokeOfAnAction) {
  const struct {
    PlainAction action;
    std::vector<KeybindOverride> overrides;
    const char* shown;
  } cases[] = {
      {PlainAction::create_new_tab, {}, "Ctrl+Shift+T"},
      {PlainAction::copy, {}, "Ctrl+Shift+C"},           // the dedicated Copy key is never shown
      {PlainAction::increase_font_size, {}, "Ctrl++"},   // the keypad entry is skipped
      {PlainAction::select_tab1, {}, "Alt+1"},           // the last default wins
      {PlainAction::create_new_tab, {{"ctrl+alt+n", "CreateNewTab"}}, "Ctrl+Alt+N [override]"},
      // The later pair takes the keystroke; the earlier one shows no override.
      {PlainAction::split_down, {{"ctrl+q", "SplitRight"}, {"ctrl+q", "SplitDown"}}, "Ctrl+Q [override]"},
      {PlainAction::split_right, {{"ctrl+q", "SplitRight"}, {"ctrl+q", "SplitDown"}}, "Ctrl+Shift+D"},
      // Unbinding the default keystroke leaves the action without a shortcut.
      {PlainAction::create_new_tab, {{"ctrl+shift+t", "unbound"}}, "(none)"},
      // The character 1 shadows the physical Digit1 default.
      {PlainAction::select_tab1, {{"alt+1", "ReceiveChar"}}, "Ctrl+1"},
  };
  for (const auto& c : cases) EXPECT_EQ(current(c.action, c.overrides), c.shown) << plain_action_name(c.action);
}

TEST(KeymapDisplay, OverridesReadLastLineFirst) {
  const auto bindings = read_keystroke_overrides({{"ctrl+a", "Copy"}, {"nope+", "Copy"}, {"ctrl+b", "Open"}, {"ctrl+c", "Paste"}});
  ASSERT_EQ(bindings.size(), 2u);
  EXPECT_EQ(bindings[0].action, config::BindingAction(PlainAction::paste));
  EXPECT_TRUE(bindings[0].mode.empty());
}

TEST(KeymapDisplay, LabelsAndSearch) {
  ASSERT_EQ(keymap_rows().size(), 29u);
  EXPECT_EQ(binding_action_label(7, language_english), "Close tab / pane");
  EXPECT_EQ(binding_action_label(7, 4), "Close tab / pane");
  const LabelTranslator german = [](int, std::string_view english) -> std::optional<std::string> {
    if (english == "Copy") return "Kopieren";
    return std::nullopt;
  };
  EXPECT_EQ(binding_action_label(24, 4, german), "Kopieren");

  const std::string text = keymap_row_search_text(6, language_english, {}, "");
  EXPECT_TRUE(text.ends_with("new tab new tab ctrl+shift+t")) << text;
  EXPECT_EQ(keymap_row_search_text(0, language_english, {}, "ctrl+alt+space"),
            "快速终端 quick terminal quick terminal ctrl+alt+space");
  EXPECT_EQ(keymap_row_search_text(29, language_english, {}, ""), "   ");
  EXPECT_TRUE(row_matches_query(text, "  tab\tctrl "));
  EXPECT_TRUE(row_matches_query(text, ""));
  EXPECT_FALSE(row_matches_query(text, "tab window"));
  EXPECT_FALSE(row_matches_query(text, "Tab"));
}

}  // namespace
}  // namespace tivask::input
