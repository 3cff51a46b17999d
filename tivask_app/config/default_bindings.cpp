#include "tivask_app/config/default_bindings.h"

namespace tivask::config {
namespace {

constexpr std::uint8_t none = 0;
constexpr std::uint8_t vi = BindingMode::vi;
constexpr std::uint8_t search = BindingMode::search;
constexpr std::uint8_t vi_search = BindingMode::vi | BindingMode::search;
constexpr std::uint8_t app_cursor = BindingMode::app_cursor;
constexpr std::uint8_t alt_screen = BindingMode::alt_screen;
// Excluded sets of the text-sending entries.
constexpr std::uint8_t vs = vi_search;
constexpr std::uint8_t vsk = vi_search | BindingMode::disambiguate_esc_codes | BindingMode::report_all_keys_as_esc;
constexpr std::uint8_t vsa = vi_search | BindingMode::report_all_keys_as_esc;

BoundKey key(std::string_view name) { return named(*read_key_name(name)); }
BoundKey ch(std::string text) { return character(std::move(text)); }

struct Builder {
  std::vector<KeyBinding> list;

  void add(BoundKey trigger, ModifierSet mods, std::uint8_t mode, std::uint8_t not_mode, BindingAction action) {
    list.push_back(KeyBinding{std::move(trigger), mods, BindingMode{mode}, BindingMode{not_mode}, std::move(action)});
  }
  void text(BoundKey trigger, ModifierSet mods, std::uint8_t mode, std::uint8_t not_mode, std::string bytes) {
    add(std::move(trigger), mods, mode, not_mode, EscAction{std::move(bytes)});
  }
  // The vi-mode entries: required VI, excluded SEARCH.
  void vi_entry(BoundKey trigger, ModifierSet mods, BindingAction action) {
    add(std::move(trigger), mods, vi, search, std::move(action));
  }
  void plain(BoundKey trigger, ModifierSet mods, PlainAction action) { add(std::move(trigger), mods, none, none, action); }
};

void general_group(Builder& b) {
  using P = PlainAction;
  b.add(key("Copy"), no_mods, none, none, P::copy);
  b.add(key("Copy"), no_mods, vi, none, P::clear_selection);
  b.add(key("Paste"), no_mods, none, vi, P::paste);
  b.add(key("Paste"), no_mods, vi_search, none, P::paste);
  b.add(ch("l"), mods_control, none, none, P::clear_log_notice);
  b.add(ch("l"), mods_control, none, none, P::receive_char);
  b.add(key("Home"), mods_shift, none, alt_screen, P::scroll_to_top);
  b.add(key("End"), mods_shift, none, alt_screen, P::scroll_to_bottom);
  b.add(key("PageUp"), mods_shift, none, alt_screen, P::scroll_page_up);
  b.add(key("PageDown"), mods_shift, none, alt_screen, P::scroll_page_down);
  b.text(key("Home"), no_mods, app_cursor, vs, "\x1bOH");
  b.text(key("End"), no_mods, app_cursor, vs, "\x1bOF");
  b.text(key("ArrowUp"), no_mods, app_cursor, vs, "\x1bOA");
  b.text(key("ArrowDown"), no_mods, app_cursor, vs, "\x1bOB");
  b.text(key("ArrowRight"), no_mods, app_cursor, vs, "\x1bOC");
  b.text(key("ArrowLeft"), no_mods, app_cursor, vs, "\x1bOD");
  b.text(key("F1"), no_mods, none, vsk, "\x1bOP");
  b.text(key("F3"), no_mods, none, vsk, "\x1bOR");
  b.text(key("F4"), no_mods, none, vsk, "\x1bOS");
  b.text(key("Tab"), mods_shift, none, vsk, "\x1b[Z");
  b.text(key("Tab"), mods_shift_alt, none, vsk, "\x1b\x1b[Z");
  b.text(key("Backspace"), no_mods, none, vsa, "\x7f");
  b.text(key("Backspace"), mods_control, none, vsk, "\x17");
  b.text(key("Backspace"), mods_alt, none, vsk, "\x1b\x7f");
  b.text(key("Backspace"), mods_shift, none, vsk, "\x7f");

  // Vi mode.
  b.add(key("Space"), mods_control_shift, none, search, P::toggle_vi_mode);
  b.vi_entry(key("Space"), mods_control_shift, P::scroll_to_bottom);
  b.vi_entry(key("Escape"), no_mods, P::clear_selection);
  b.vi_entry(ch("i"), no_mods, P::toggle_vi_mode);
  b.vi_entry(ch("i"), no_mods, P::scroll_to_bottom);
  b.vi_entry(ch("c"), mods_control, P::toggle_vi_mode);
  b.vi_entry(ch("y"), mods_control, P::scroll_line_up);
  b.vi_entry(ch("e"), mods_control, P::scroll_line_down);
  b.vi_entry(ch("g"), no_mods, P::scroll_to_top);
  b.vi_entry(ch("g"), mods_shift, P::scroll_to_bottom);
  b.vi_entry(ch("b"), mods_control, P::scroll_page_up);
  b.vi_entry(ch("f"), mods_control, P::scroll_page_down);
  b.vi_entry(ch("u"), mods_control, P::scroll_half_page_up);
  b.vi_entry(ch("d"), mods_control, P::scroll_half_page_down);
  b.vi_entry(ch("y"), no_mods, P::copy);
  b.vi_entry(ch("y"), no_mods, P::clear_selection);
  b.vi_entry(ch("/"), no_mods, P::search_forward);
  b.vi_entry(ch("?"), mods_shift, P::search_backward);
  b.vi_entry(ch("y"), mods_shift, ViAction::toggle_normal_selection);
  b.vi_entry(ch("y"), mods_shift, ViMotion::last);
  b.vi_entry(ch("y"), mods_shift, P::copy);
  b.vi_entry(ch("y"), mods_shift, P::clear_selection);
  b.vi_entry(ch("v"), no_mods, ViAction::toggle_normal_selection);
  b.vi_entry(ch("v"), mods_shift, ViAction::toggle_line_selection);
  b.vi_entry(ch("v"), mods_control, ViAction::toggle_block_selection);
  b.vi_entry(ch("v"), mods_alt, ViAction::toggle_semantic_selection);
  b.vi_entry(ch("n"), no_mods, ViAction::search_next);
  b.vi_entry(ch("n"), mods_shift, ViAction::search_previous);
  b.vi_entry(key("Enter"), no_mods, ViAction::open);
  b.vi_entry(ch("z"), no_mods, ViAction::center_around_vi_cursor);
  b.vi_entry(ch("f"), no_mods, ViAction::inline_search_forward);
  b.vi_entry(ch("f"), mods_shift, ViAction::inline_search_backward);
  b.vi_entry(ch("t"), no_mods, ViAction::inline_search_forward_short);
  b.vi_entry(ch("t"), mods_shift, ViAction::inline_search_backward_short);
  b.vi_entry(ch(";"), no_mods, ViAction::inline_search_next);
  b.vi_entry(ch(","), no_mods, ViAction::inline_search_previous);
  b.vi_entry(ch("*"), mods_shift, ViAction::semantic_search_forward);
  b.vi_entry(ch("#"), mods_shift, ViAction::semantic_search_backward);
  b.vi_entry(ch("k"), no_mods, ViMotion::up);
  b.vi_entry(ch("j"), no_mods, ViMotion::down);
  b.vi_entry(ch("h"), no_mods, ViMotion::left);
  b.vi_entry(ch("l"), no_mods, ViMotion::right);
  b.vi_entry(key("ArrowUp"), no_mods, ViMotion::up);
  b.vi_entry(key("ArrowDown"), no_mods, ViMotion::down);
  b.vi_entry(key("ArrowLeft"), no_mods, ViMotion::left);
  b.vi_entry(key("ArrowRight"), no_mods, ViMotion::right);
  b.vi_entry(ch("0"), no_mods, ViMotion::first);
  b.vi_entry(ch("$"), mods_shift, ViMotion::last);
  b.vi_entry(key("Home"), no_mods, ViMotion::first);
  b.vi_entry(key("End"), no_mods, ViMotion::last);
  b.vi_entry(ch("^"), mods_shift, ViMotion::first_occupied);
  b.vi_entry(ch("h"), mods_shift, ViMotion::high);
  b.vi_entry(ch("m"), mods_shift, ViMotion::middle);
  b.vi_entry(ch("l"), mods_shift, ViMotion::low);
  b.vi_entry(ch("b"), no_mods, ViMotion::semantic_left);
  b.vi_entry(ch("w"), no_mods, ViMotion::semantic_right);
  b.vi_entry(ch("e"), no_mods, ViMotion::semantic_right_end);
  b.vi_entry(ch("b"), mods_shift, ViMotion::word_left);
  b.vi_entry(ch("w"), mods_shift, ViMotion::word_right);
  b.vi_entry(ch("e"), mods_shift, ViMotion::word_right_end);
  b.vi_entry(ch("%"), mods_shift, ViMotion::bracket);
  b.vi_entry(ch("{"), mods_shift, ViMotion::paragraph_up);
  b.vi_entry(ch("}"), mods_shift, ViMotion::paragraph_down);

  // Search.
  using S = SearchAction;
  b.add(key("Enter"), no_mods, vi_search, none, S::search_confirm);
  b.add(key("Escape"), no_mods, search, none, S::search_cancel);
  b.add(ch("c"), mods_control, search, none, S::search_cancel);
  b.add(ch("u"), mods_control, search, none, S::search_clear);
  b.add(ch("w"), mods_control, search, none, S::search_delete_word);
  b.add(ch("p"), mods_control, search, none, S::search_history_previous);
  b.add(ch("n"), mods_control, search, none, S::search_history_next);
  b.add(key("ArrowUp"), no_mods, search, none, S::search_history_previous);
  b.add(key("ArrowDown"), no_mods, search, none, S::search_history_next);
  b.add(key("Enter"), no_mods, search, vi, S::search_focus_next);
  b.add(key("Enter"), mods_shift, search, vi, S::search_focus_previous);
}

void tabs_and_panes_group(Builder& b) {
  using P = PlainAction;
  b.plain(ch("t"), mods_control_shift, P::create_new_tab);
  b.plain(ch("w"), mods_control_shift, P::close_tab);
  b.plain(key("F2"), no_mods, P::rename_tab);
  b.plain(key("Tab"), mods_control, P::select_next_tab);
  b.plain(key("Tab"), mods_control_shift, P::select_previous_tab);
  b.plain(ch("e"), mods_control_shift, P::create_new_window);
  b.plain(ch("p"), mods_control_shift, P::toggle_command_palette);
  b.plain(ch("o"), mods_control_shift, P::open_quick_jump);
  b.plain(ch("k"), mods_control, P::toggle_shell_picker);
  b.plain(ch("d"), mods_control_shift, P::split_right);
  b.plain(ch("s"), mods_control_shift, P::split_down);
  b.plain(key("Enter"), mods_control_shift, P::toggle_zoom);
  b.plain(key("ArrowLeft"), mods_control_alt, P::focus_pane_left);
  b.plain(key("ArrowRight"), mods_control_alt, P::focus_pane_right);
  b.plain(key("ArrowUp"), mods_control_alt, P::focus_pane_up);
  b.plain(key("ArrowDown"), mods_control_alt, P::focus_pane_down);
  b.plain(ch("f"), mods_control_shift, P::toggle_files_panel);
  b.plain(ch("g"), mods_control_shift, P::toggle_git_panel);
  b.plain(key("ArrowUp"), mods_control_shift, P::prompt_jump_up);
  b.plain(key("ArrowDown"), mods_control_shift, P::prompt_jump_down);
  for (int n = 1; n <= 9; ++n) {
    const auto action = static_cast<PlainAction>(static_cast<int>(P::select_tab1) + n - 1);
    b.plain(ch(std::to_string(n)), mods_control, action);
    b.plain(ch(std::to_string(n)), mods_alt, action);
  }
  // Physical keys: the digit row's position, whatever the layout puts there.
  for (int n = 1; n <= 9; ++n) {
    const auto action = static_cast<PlainAction>(static_cast<int>(P::launch_profile1) + n - 1);
    b.plain(digit_physical_key(n), mods_control_shift, action);
  }
}

void clipboard_search_font_group(Builder& b) {
  using P = PlainAction;
  b.add(key("Enter"), mods_alt, none, none, P::toggle_fullscreen);
  b.add(ch("v"), mods_control_shift, none, vi, P::paste);
  b.add(ch("v"), mods_control_shift, vi_search, none, P::paste);
  b.add(ch("v"), mods_control, none, vi, P::paste);
  b.add(ch("v"), mods_control, vi_search, none, P::paste);
  b.add(ch("f"), mods_control, none, search, P::search_forward);
  b.add(ch("b"), mods_control_shift, none, search, P::search_backward);
  b.add(key("Insert"), mods_shift, none, vi, P::paste_selection);
  b.add(ch("c"), mods_control_shift, none, none, P::copy);
  b.add(ch("c"), mods_control_shift, vi, search, P::clear_selection);
  b.add(ch("0"), mods_control, none, none, P::reset_font_size);
  b.add(ch("="), mods_control, none, none, P::increase_font_size);
  b.add(ch("+"), mods_control, none, none, P::increase_font_size);
  b.add(ch("-"), mods_control, none, none, P::decrease_font_size);
  b.add(character("+", BindingLocation::numpad), mods_control, none, none, P::increase_font_size);
  b.add(character("-", BindingLocation::numpad), mods_control, none, none, P::decrease_font_size);
}

}  // namespace

std::vector<KeyBinding> default_key_bindings() {
  Builder b;
  b.list.reserve(162);
  general_group(b);
  tabs_and_panes_group(b);
  clipboard_search_font_group(b);
  return std::move(b.list);
}

std::vector<MouseBinding> default_mouse_bindings() {
  using Kind = BindingMouseButton::Kind;
  return {
      MouseBinding{{Kind::right, 0}, no_mods, {}, {}, MouseAction::expand_selection},
      MouseBinding{{Kind::right, 0}, mods_control, {}, {}, MouseAction::expand_selection},
      MouseBinding{{Kind::middle, 0}, no_mods, {}, BindingMode{BindingMode::vi}, PlainAction::paste_selection},
  };
}

const std::vector<KeyBinding>& cached_default_key_bindings() {
  static const std::vector<KeyBinding> cached = default_key_bindings();
  return cached;
}

}  // namespace tivask::config
