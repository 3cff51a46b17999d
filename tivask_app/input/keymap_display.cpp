#include "tivask_app/input/keymap_display.h"

#include <algorithm>

#include "tivask_app/config/default_bindings.h"
#include "tivask_config/unicode_text.h"
#include "tivask_app/input/keystroke.h"
#include "tivask_settings/unicode_text.h"

namespace tivask::input {
namespace {

using config::KeyBinding;
using P = config::PlainAction;

constexpr std::array<KeymapRow, keymap_row_count> rows = {{
    {std::nullopt, "快速终端", "Quick terminal"},
    {P::toggle_command_palette, "命令面板", "Command palette"},
    {P::open_quick_jump, "快速跳转", "Quick jump"},
    {P::toggle_shell_picker, "选择 Shell", "Shell picker"},
    {P::create_new_window, "新建窗口", "New window"},
    {P::toggle_fullscreen, "全屏", "Fullscreen"},
    {P::create_new_tab, "新建标签页", "New tab"},
    {P::close_tab, "关闭标签页 / 窗格", "Close tab / pane"},
    {P::rename_tab, "重命名标签页", "Rename tab"},
    {P::select_next_tab, "下一个标签页", "Next tab"},
    {P::select_previous_tab, "上一个标签页", "Previous tab"},
    {P::split_right, "向右拆分", "Split right"},
    {P::split_down, "向下拆分", "Split down"},
    {P::toggle_zoom, "放大当前窗格", "Zoom current pane"},
    {P::focus_pane_left, "聚焦左侧窗格", "Focus pane left"},
    {P::focus_pane_right, "聚焦右侧窗格", "Focus pane right"},
    {P::focus_pane_up, "聚焦上方窗格", "Focus pane up"},
    {P::focus_pane_down, "聚焦下方窗格", "Focus pane down"},
    {P::toggle_files_panel, "文件面板", "Files panel"},
    {P::toggle_git_panel, "Git 面板", "Git panel"},
    {P::prompt_jump_up, "上一个提示符", "Previous prompt"},
    {P::prompt_jump_down, "下一个提示符", "Next prompt"},
    {P::search_forward, "向前搜索", "Search forward"},
    {P::search_backward, "向后搜索", "Search backward"},
    {P::copy, "复制", "Copy"},
    {P::paste, "粘贴", "Paste"},
    {P::increase_font_size, "增大字号", "Font size up"},
    {P::decrease_font_size, "减小字号", "Font size down"},
    {P::reset_font_size, "重置字号", "Reset font size"},
}};

Keystroke keystroke_of(const KeyBinding& binding) { return Keystroke{binding.mods, binding.trigger}; }

bool is_dedicated_clipboard_key(const config::BoundKey& key) {
  const auto* logical = std::get_if<config::LogicalBinding>(&key);
  if (!logical) return false;
  const auto* name = std::get_if<config::KeyName>(&logical->key);
  return name && (*name == config::named_key("Copy") || *name == config::named_key("Paste"));
}

bool on_numpad(const config::BoundKey& key) {
  const auto* logical = std::get_if<config::LogicalBinding>(&key);
  return logical && logical->location == config::BindingLocation::numpad;
}

std::optional<CurrentKeystroke> labelled(const KeyBinding& binding, bool from_override) {
  auto label = keystroke_label(binding.mods, binding.trigger);
  if (!label) return std::nullopt;
  return CurrentKeystroke{std::move(*label), from_override};
}

}  // namespace

const std::array<KeymapRow, keymap_row_count>& keymap_rows() { return rows; }

std::string binding_action_label(std::size_t row, int language, const LabelTranslator& translate) {
  if (row >= rows.size()) return {};
  if (language == language_chinese) return std::string(rows[row].chinese);
  if (language != language_english && translate) {
    if (auto text = translate(language, rows[row].english)) return *text;
  }
  return std::string(rows[row].english);
}

std::vector<KeyBinding> read_keystroke_overrides(const std::vector<KeybindOverride>& overrides) {
  std::vector<KeyBinding> out;
  for (const auto& entry : overrides) {
    auto keystroke = read_keystroke(entry.keystroke);
    auto action = config::read_override_action(entry.action);
    if (!keystroke || !action) continue;
    out.push_back(KeyBinding{std::move(keystroke->key), keystroke->mods, {}, {}, std::move(*action)});
  }
  std::reverse(out.begin(), out.end());
  return out;
}

std::optional<CurrentKeystroke> current_keystroke_label(bool digit_flag, const config::BindingAction& action,
                                                        const std::vector<KeyBinding>& overrides,
                                                        const std::vector<KeyBinding>& defaults) {
  for (std::size_t i = 0; i < overrides.size(); ++i) {
    if (overrides[i].action != action) continue;
    const bool shadowed = std::any_of(overrides.begin(), overrides.begin() + static_cast<std::ptrdiff_t>(i),
                                      [&](const KeyBinding& earlier) {
                                        return keystrokes_equal(digit_flag, keystroke_of(earlier), keystroke_of(overrides[i]));
                                      });
    if (!shadowed) return labelled(overrides[i], true);
  }
  for (auto it = defaults.rbegin(); it != defaults.rend(); ++it) {
    if (it->action != action || on_numpad(it->trigger) || is_dedicated_clipboard_key(it->trigger)) continue;
    const bool overridden = std::any_of(overrides.begin(), overrides.end(), [&](const KeyBinding& o) {
      return keystrokes_equal(digit_flag, keystroke_of(o), keystroke_of(*it));
    });
    if (!overridden) return labelled(*it, false);
  }
  return std::nullopt;
}

std::string keymap_row_search_text(std::size_t row, int language, const std::vector<KeybindOverride>& overrides,
                                   std::string_view quick_terminal_hotkey, const LabelTranslator& translate) {
  if (row >= rows.size()) return "   ";
  std::string keystroke;
  if (!rows[row].action) {
    keystroke = keystroke_text_label(quick_terminal_hotkey);
  } else if (auto current = current_keystroke_label(true, *rows[row].action, read_keystroke_overrides(overrides),
                                                     config::cached_default_key_bindings())) {
    keystroke = current->label;
  }
  const std::string text = std::string(rows[row].chinese) + " " + std::string(rows[row].english) + " " +
                           binding_action_label(row, language, translate) + " " + keystroke;
  return config::full_case_lower(text);
}

bool row_matches_query(std::string_view search_text, std::string_view query) {
  std::string word;
  auto matches = [&] { return word.empty() || search_text.find(word) != std::string_view::npos; };
  for (char32_t c : config::code_points(query)) {
    if (settings::is_unicode_whitespace(c)) {
      if (!matches()) return false;
      word.clear();
    } else {
      word += config::utf8_encode(c);
    }
  }
  return matches();
}

}  // namespace tivask::input
