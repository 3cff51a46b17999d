#include "tivask_app/input/default_ui_bindings.h"

#include <gtest/gtest.h>

namespace tivask::input {
namespace {

using config::BindingAction;
using config::PlainAction;

UiKeystroke press(std::string key, KeyModifiers mods, std::optional<std::string> key_char = std::nullopt) {
  return UiKeystroke{std::move(key), std::move(key_char), mods};
}

constexpr KeyModifiers ctrl{.control = true};
constexpr KeyModifiers alt{.alt = true};
constexpr KeyModifiers ctrl_shift{.control = true, .shift = true};

std::string action_name(const std::optional<UiAction>& action) { return action ? action->name : "(none)"; }

TEST(KeystrokeNormalisation, RewritesIntoTheKeymapNotation) {
  const struct {
    const char* text;
    const char* normal;
  } cases[] = {
      {"ctrl+shift+t", "ctrl-shift-t"}, {"ctrl+plus", "ctrl-+"},   {"ctrl+minus", "ctrl--"},
      {"ctrl+digit1", "ctrl-1"},        {"F2", "f2"},               {"Ctrl+Shift+Plus", "ctrl-shift-+"},
      {"shift+alt+ctrl+s", "ctrl-alt-shift-s"}, {"win+x", "cmd-x"},
  };
  for (const auto& c : cases) EXPECT_EQ(normalize_keystroke_text(c.text), c.normal) << c.text;
  EXPECT_FALSE(parse_ui_chord("ctrl-"));
  EXPECT_FALSE(parse_ui_chord("hyper-x"));
}

TEST(UiBindingForAction, FollowsTheActionTable) {
  auto copy = ui_binding_for_action("ctrl+shift+c", PlainAction::copy, std::nullopt).value();
  EXPECT_EQ(copy, (KeymapBinding{"ctrl-shift-c", {"tivask_workspace::CopySelection", {}}, "TivaskTerminal", 0}));
  EXPECT_EQ(ui_binding_for_action("ctrl+shift+c", PlainAction::copy, "TivaskTerminal").value(), copy);
  EXPECT_EQ(ui_binding_for_action("ctrl+t", PlainAction::create_new_tab, std::nullopt)->action.name,
            "tivask_workspace::NewTerminal");
  EXPECT_EQ(ui_binding_for_action("ctrl+t", PlainAction::create_new_tab, std::nullopt)->context, std::nullopt);
  EXPECT_EQ(ui_binding_for_action("ctrl+3", PlainAction::select_tab3, std::nullopt)->action,
            (UiAction{"tivask_workspace::SelectTab", 2}));
  EXPECT_EQ(ui_binding_for_action("ctrl+9", PlainAction::select_last_tab, std::nullopt)->action,
            (UiAction{"tivask_workspace::SelectTab", std::nullopt}));
  EXPECT_EQ(ui_binding_for_action("ctrl+x", PlainAction::receive_char, std::nullopt)->action.name, ui_no_action);
  EXPECT_EQ(ui_binding_for_action("ctrl+x", PlainAction::none, std::nullopt)->action.name, ui_no_action);
  EXPECT_FALSE(ui_binding_for_action("ctrl+x", PlainAction::scroll_page_up, std::nullopt));
  EXPECT_FALSE(ui_binding_for_action("ctrl+x", PlainAction::launch_profile1, std::nullopt));
  EXPECT_FALSE(ui_binding_for_action("ctrl+x", BindingAction(config::EscAction{"x"}), std::nullopt));
}

TEST(DefaultUiBindings, BuildTheLaunchKeymap) {
  EXPECT_EQ(editor_bindings().size(), 23u);
  const auto workspace = workspace_bindings();
  ASSERT_EQ(workspace.size(), 54u);
  EXPECT_EQ(workspace[35], (KeymapBinding{"f2", {"tivask_workspace::RenameActiveTab", {}}, std::nullopt, 2}));
  EXPECT_EQ(workspace[36].keystroke, "ctrl-1");
  EXPECT_EQ(workspace[37], (KeymapBinding{"alt-1", {"tivask_workspace::SelectTab", 0}, std::nullopt, 2}));
  EXPECT_EQ(workspace[53].keystroke, "alt-9");
  EXPECT_EQ(workspace[30].source, 0);  // the text input's own paste keeps its tag
  EXPECT_EQ(remote_files_bindings().size(), 2u);
}

class LaunchKeymap : public ::testing::Test {
 protected:
  LaunchKeymap() {
    install_editor_bindings(keymap);
    install_workspace_bindings(keymap);
  }
  std::string resolve(const UiKeystroke& keystroke, std::vector<std::string> path = {}) const {
    return action_name(keymap.resolve(keystroke, path));
  }
  Keymap keymap;
};

TEST_F(LaunchKeymap, ContextsDecideBetweenBindingsOfOneKeystroke) {
  const struct {
    UiKeystroke keystroke;
    std::vector<std::string> path;
    const char* action;
  } cases[] = {
      {press("d", ctrl_shift), {"Workspace"}, "tivask_workspace::SplitRight"},
      {press("d", ctrl_shift), {"Workspace", "RemoteFiles"}, "remote_files::DownloadSelection"},
      {press("c", ctrl), {"Workspace", "TivaskTerminal"}, "tivask_workspace::CopySelection"},
      {press("c", ctrl), {"Workspace", "FileEditor"}, "input::Copy"},
      {press("c", ctrl), {"Workspace"}, "(none)"},
      {press("escape", {}), {"Workspace", "TivaskCommandPalette"}, "tivask_workspace::CloseCommandPalette"},
      {press("v", ctrl_shift), {"Workspace", "Input"}, "input::Paste"},
      {press("=", ctrl_shift, "+"), {}, "tivask_workspace::IncreaseFontSize"},
      {press("f2", {}), {}, "tivask_workspace::RenameActiveTab"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resolve(c.keystroke, c.path), c.action) << c.keystroke.key << " in " << c.path.size();
  }
  EXPECT_EQ(keymap.resolve(press("1", alt), {})->tab_index, 0);
}

TEST_F(LaunchKeymap, OverridesBeatDefaultsAndReplaceTheirPredecessors) {
  const std::vector<std::string> terminal = {"Workspace", "TivaskTerminal"};
  apply_keybind_overrides(keymap, {{"ctrl+shift+t", "unbound"}, {"ctrl+alt+x", "CreateNewTab"}, {"ctrl+q", "Open"}});
  EXPECT_EQ(resolve(press("t", ctrl_shift), terminal), "(none)");
  EXPECT_EQ(resolve(press("x", {.control = true, .alt = true}), terminal), "tivask_workspace::NewTerminal");

  apply_keybind_overrides(keymap, {{"ctrl+v", "ReceiveChar"}});
  EXPECT_EQ(resolve(press("t", ctrl_shift), terminal), "tivask_workspace::NewTerminal");
  EXPECT_EQ(resolve(press("x", {.control = true, .alt = true}), terminal), "(none)");
  EXPECT_EQ(resolve(press("v", ctrl), terminal), "(none)");
  EXPECT_EQ(keymap.bindings().size(), 23u + 54u + 2u + 2u);
}

}  // namespace
}  // namespace tivask::input
