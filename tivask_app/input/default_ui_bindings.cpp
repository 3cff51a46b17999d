#include "tivask_app/input/default_ui_bindings.h"

#include "tivask_app/config/default_bindings.h"
#include "tivask_config/unicode_text.h"
#include "tivask_app/input/keystroke.h"
#include "tivask_settings/ascii_case.h"

namespace tivask::input {
namespace {

using config::PlainAction;

constexpr std::string_view workspace_ns = "tivask_workspace::";

UiAction workspace(std::string_view name) { return UiAction{std::string(workspace_ns) + std::string(name), {}}; }
UiAction named_action(std::string_view name) { return UiAction{std::string(name), {}}; }

KeymapBinding bind(std::string keystroke, UiAction action, std::optional<std::string_view> context = std::nullopt) {
  return KeymapBinding{std::move(keystroke), std::move(action),
                       context ? std::optional<std::string>(std::string(*context)) : std::nullopt, 0};
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

struct ActionRow {
  PlainAction action;
  std::string_view workspace_action;
};

constexpr ActionRow action_table[] = {
    {PlainAction::increase_font_size, "IncreaseFontSize"},
    {PlainAction::decrease_font_size, "DecreaseFontSize"},
    {PlainAction::reset_font_size, "ResetFontSize"},
    {PlainAction::minimize, "MinimizeWindow"},
    {PlainAction::quit, "QuitApp"},
    {PlainAction::select_next_tab, "SelectNextTab"},
    {PlainAction::select_previous_tab, "SelectPreviousTab"},
    {PlainAction::create_new_window, "NewWindow"},
    {PlainAction::create_new_tab, "NewTerminal"},
    {PlainAction::close_tab, "CloseActiveTerminal"},
    {PlainAction::rename_tab, "RenameActiveTab"},
    {PlainAction::split_right, "SplitRight"},
    {PlainAction::split_down, "SplitDown"},
    {PlainAction::toggle_zoom, "ToggleZoom"},
    {PlainAction::focus_pane_left, "FocusPaneLeft"},
    {PlainAction::focus_pane_right, "FocusPaneRight"},
    {PlainAction::focus_pane_up, "FocusPaneUp"},
    {PlainAction::focus_pane_down, "FocusPaneDown"},
    {PlainAction::toggle_command_palette, "ToggleCommandPalette"},
    {PlainAction::open_quick_jump, "OpenQuickJump"},
    {PlainAction::toggle_shell_picker, "ToggleShellPicker"},
    {PlainAction::toggle_files_panel, "ToggleFileTree"},
    {PlainAction::toggle_git_panel, "ToggleGitPanel"},
    {PlainAction::toggle_fullscreen, "ToggleFullscreen"},
};

std::optional<UiAction> select_tab_action(PlainAction action) {
  if (action == PlainAction::select_last_tab) return workspace("SelectTab");
  if (auto index = config::select_tab_index(action)) return UiAction{std::string(workspace_ns) + "SelectTab", index};
  return std::nullopt;
}

}  // namespace

std::string normalize_keystroke_text(std::string_view text) {
  std::string out = settings::ascii_lowercase(text);
  replace_all(out, "plus", "\x01");
  replace_all(out, "minus", "\x02");
  for (char& c : out) {
    if (c == '+') c = '-';
  }
  replace_all(out, "digit", "");
  replace_all(out, "\x01", "+");
  replace_all(out, "\x02", "-");
  if (auto chord = parse_ui_chord(out)) return format_ui_chord(*chord);
  return out;
}

std::optional<KeymapBinding> ui_binding_for_action(std::string_view keystroke, const config::BindingAction& action,
                                                   std::optional<std::string_view> context) {
  const auto* plain = std::get_if<PlainAction>(&action);
  if (!plain) return std::nullopt;
  std::string text = normalize_keystroke_text(keystroke);
  if (*plain == PlainAction::paste || *plain == PlainAction::copy) {
    const auto name = *plain == PlainAction::paste ? "PasteClipboard" : "CopySelection";
    return bind(std::move(text), workspace(name), context.value_or(terminal_context));
  }
  if (*plain == PlainAction::receive_char || *plain == PlainAction::none) {
    return bind(std::move(text), named_action(ui_no_action), context);
  }
  if (auto select = select_tab_action(*plain)) return bind(std::move(text), std::move(*select), context);
  for (const auto& row : action_table) {
    if (row.action == *plain) return bind(std::move(text), workspace(row.workspace_action), context);
  }
  return std::nullopt;
}

std::vector<std::pair<std::string, config::BindingAction>> terminal_binding_keystrokes() {
  std::vector<std::pair<std::string, config::BindingAction>> out;
  for (const auto& binding : config::cached_default_key_bindings()) {
    if (auto text = format_keystroke(binding.mods, binding.trigger)) out.emplace_back(std::move(*text), binding.action);
  }
  return out;
}

std::vector<KeymapBinding> default_terminal_ui_bindings(
    const std::vector<std::pair<std::string, config::BindingAction>>& pairs) {
  std::vector<KeymapBinding> out;
  for (const auto& [text, action] : pairs) {
    const auto* plain = std::get_if<PlainAction>(&action);
    if (!plain) continue;
    if (*plain == PlainAction::rename_tab) {
      if (auto binding = ui_binding_for_action(text, action, std::nullopt)) out.push_back(std::move(*binding));
    } else if (auto select = select_tab_action(*plain)) {
      out.push_back(bind(normalize_keystroke_text(text), std::move(*select)));
    }
  }
  return out;
}

std::vector<KeymapBinding> editor_bindings() {
  const auto editor = [](std::string_view name) { return named_action("file_editor::" + std::string(name)); };
  const UiAction undo = named_action("input::Undo");
  const UiAction redo = named_action("input::Redo");
  const UiAction select_all = named_action("input::SelectAll");
  const UiAction copy = named_action("input::Copy");
  return {
      bind("ctrl-/", editor("ToggleSource"), "FileEditor"),
      bind("cmd-/", editor("ToggleSource"), "FileEditor"),
      bind("ctrl-b", editor("BoldSelection"), "MarkdownLive"),
      bind("cmd-b", editor("BoldSelection"), "MarkdownLive"),
      bind("ctrl-i", editor("ItalicSelection"), "MarkdownLive"),
      bind("cmd-i", editor("ItalicSelection"), "MarkdownLive"),
      bind("ctrl-z", undo, "FileEditor"),
      bind("cmd-z", undo, "FileEditor"),
      bind("ctrl-shift-z", redo, "FileEditor"),
      bind("cmd-shift-z", redo, "FileEditor"),
      bind("ctrl-y", redo, "FileEditor"),
      bind("ctrl-enter", editor("FinishBlockEdit"), "MarkdownLive"),
      bind("cmd-enter", editor("FinishBlockEdit"), "MarkdownLive"),
      bind("escape", editor("FinishBlockEdit"), "MarkdownLive"),
      bind("ctrl-enter", editor("ApplyObjectEdit"), "MarkdownObject"),
      bind("cmd-enter", editor("ApplyObjectEdit"), "MarkdownObject"),
      bind("escape", editor("CancelObjectEdit"), "MarkdownObject"),
      bind("ctrl-s", editor("SaveFile"), "FileEditor"),
      bind("cmd-s", editor("SaveFile"), "FileEditor"),
      bind("ctrl-a", select_all, "FileEditor"),
      bind("cmd-a", select_all, "FileEditor"),
      bind("ctrl-c", copy, "FileEditor"),
      bind("cmd-c", copy, "FileEditor"),
  };
}

std::vector<KeymapBinding> workspace_bindings() {
  const UiAction input_paste = named_action("input::Paste");
  std::vector<KeymapBinding> out = {
      bind("ctrl-shift-t", workspace("NewTerminal")),
      bind("ctrl-alt-shift-s", named_action("layout_recipes::OpenLayoutRecipes")),
      bind("ctrl-shift-e", workspace("NewWindow")),
      bind("ctrl-shift-w", workspace("CloseActiveTerminal")),
      bind("ctrl-shift-b", workspace("ToggleSidebar")),
      bind("ctrl-,", workspace("OpenSettings")),
      bind("ctrl-shift-p", workspace("ToggleCommandPalette")),
      bind("ctrl-k", workspace("ToggleShellPicker")),
      bind("ctrl-shift-f", workspace("ToggleFileTree")),
      bind("escape", workspace("CloseCommandPalette"), "TivaskCommandPalette"),
      bind("ctrl-shift-d", workspace("SplitRight")),
      bind("ctrl-shift-s", workspace("SplitDown")),
      bind("ctrl-shift-enter", workspace("ToggleZoom")),
      bind("ctrl-alt-left", workspace("FocusPaneLeft")),
      bind("ctrl-alt-right", workspace("FocusPaneRight")),
      bind("ctrl-alt-up", workspace("FocusPaneUp")),
      bind("ctrl-alt-down", workspace("FocusPaneDown")),
      bind("ctrl-tab", workspace("SelectNextTab")),
      bind("ctrl-shift-tab", workspace("SelectPreviousTab")),
      bind("ctrl-shift-pageup", workspace("MoveTabLeft")),
      bind("ctrl-shift-pagedown", workspace("MoveTabRight")),
      bind("ctrl-shift-g", workspace("ToggleGitPanel")),
      bind("ctrl-=", workspace("IncreaseFontSize")),
      bind("ctrl-+", workspace("IncreaseFontSize")),
      bind("ctrl--", workspace("DecreaseFontSize")),
      bind("ctrl-0", workspace("ResetFontSize")),
      bind("ctrl-shift-c", workspace("CopySelection")),
      bind("ctrl-c", workspace("CopySelection"), terminal_context),
      bind("ctrl-v", workspace("PasteClipboard"), terminal_context),
      bind("ctrl-shift-v", workspace("PasteClipboard"), terminal_context),
      bind("ctrl-shift-v", input_paste, "Input"),
      bind("alt-enter", workspace("ToggleFullscreen")),
      bind("ctrl-shift-o", workspace("OpenQuickJump")),
      bind("shift-insert", workspace("PasteClipboard"), terminal_context),
      bind("shift-insert", input_paste, "Input"),
  };
  for (auto& binding : default_terminal_ui_bindings(terminal_binding_keystrokes())) out.push_back(std::move(binding));
  for (auto& binding : out) {
    if (binding.action != input_paste) binding.source = 2;
  }
  return out;
}

std::vector<KeymapBinding> remote_files_bindings() {
  return {
      bind("ctrl-shift-u", named_action("remote_files::UploadFiles"), "RemoteFiles"),
      bind("ctrl-shift-d", named_action("remote_files::DownloadSelection"), "RemoteFiles"),
  };
}

void install_editor_bindings(Keymap& keymap) { keymap.add(editor_bindings()); }

void install_workspace_bindings(Keymap& keymap) {
  keymap.add(workspace_bindings());
  keymap.add(remote_files_bindings());
}

std::vector<KeymapBinding> keymap_bindings_for_overrides(const std::vector<KeybindOverride>& overrides) {
  std::vector<KeymapBinding> out;
  for (const auto& entry : overrides) {
    const auto keystroke = read_keystroke(entry.keystroke);
    const auto action = config::read_override_action(entry.action);
    if (!keystroke || !action) continue;
    const auto text = format_keystroke(keystroke->mods, keystroke->key);
    if (!text) continue;
    for (auto context : {std::optional<std::string_view>(), std::optional<std::string_view>(terminal_context)}) {
      if (auto binding = ui_binding_for_action(*text, *action, context)) out.push_back(std::move(*binding));
    }
  }
  return out;
}

void apply_keybind_overrides(Keymap& keymap, const std::vector<KeybindOverride>& overrides) {
  keymap.set_overrides(keymap_bindings_for_overrides(overrides));
}

}  // namespace tivask::input
