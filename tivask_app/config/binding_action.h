#pragma once
// What a binding does: a text to send, a program to start, a hint, a vi
// action or motion, a search action, a mouse action, or one of the plain
// actions. Names are read without regard to letter case.

#include <toml++/toml.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/error.h"
#include "tivask_config/program.h"

namespace tivask::config {

enum class PlainAction : std::uint8_t {
  paste, copy, copy_selection, paste_selection, increase_font_size, decrease_font_size, reset_font_size,
  scroll_page_up, scroll_page_down, scroll_half_page_up, scroll_half_page_down, scroll_line_up,
  scroll_line_down, scroll_to_top, scroll_to_bottom, clear_history, hide, hide_other_applications,
  minimize, quit, clear_log_notice, spawn_new_instance, select_next_tab, select_previous_tab, select_tab1,
  select_tab2, select_tab3, select_tab4, select_tab5, select_tab6, select_tab7, select_tab8, select_tab9,
  select_last_tab, create_new_window, create_new_tab, close_tab, rename_tab, split_right, split_down,
  toggle_zoom, focus_pane_left, focus_pane_right, focus_pane_up, focus_pane_down, toggle_command_palette,
  open_quick_jump, toggle_shell_picker, toggle_files_panel, toggle_git_panel, prompt_jump_up,
  prompt_jump_down, launch_profile1, launch_profile2, launch_profile3, launch_profile4, launch_profile5,
  launch_profile6, launch_profile7, launch_profile8, launch_profile9, toggle_fullscreen, toggle_maximized,
  toggle_simple_fullscreen, clear_selection, toggle_vi_mode, receive_char, search_forward,
  search_backward, none
};

inline constexpr std::array<std::string_view, 70> plain_action_names = {
    "Paste", "Copy", "CopySelection", "PasteSelection", "IncreaseFontSize", "DecreaseFontSize",
    "ResetFontSize", "ScrollPageUp", "ScrollPageDown", "ScrollHalfPageUp", "ScrollHalfPageDown",
    "ScrollLineUp", "ScrollLineDown", "ScrollToTop", "ScrollToBottom", "ClearHistory", "Hide",
    "HideOtherApplications", "Minimize", "Quit", "ClearLogNotice", "SpawnNewInstance", "SelectNextTab",
    "SelectPreviousTab", "SelectTab1", "SelectTab2", "SelectTab3", "SelectTab4", "SelectTab5",
    "SelectTab6", "SelectTab7", "SelectTab8", "SelectTab9", "SelectLastTab", "CreateNewWindow",
    "CreateNewTab", "CloseTab", "RenameTab", "SplitRight", "SplitDown", "ToggleZoom", "FocusPaneLeft",
    "FocusPaneRight", "FocusPaneUp", "FocusPaneDown", "ToggleCommandPalette", "OpenQuickJump",
    "ToggleShellPicker", "ToggleFilesPanel", "ToggleGitPanel", "PromptJumpUp", "PromptJumpDown",
    "LaunchProfile1", "LaunchProfile2", "LaunchProfile3", "LaunchProfile4", "LaunchProfile5",
    "LaunchProfile6", "LaunchProfile7", "LaunchProfile8", "LaunchProfile9", "ToggleFullscreen",
    "ToggleMaximized", "ToggleSimpleFullscreen", "ClearSelection", "ToggleViMode", "ReceiveChar",
    "SearchForward", "SearchBackward", "None",
};

enum class ViAction : std::uint8_t {
  toggle_normal_selection, toggle_line_selection, toggle_block_selection, toggle_semantic_selection,
  search_next, search_previous, search_start, search_end, open, center_around_vi_cursor,
  inline_search_forward, inline_search_backward, inline_search_forward_short,
  inline_search_backward_short, inline_search_next, inline_search_previous, semantic_search_forward,
  semantic_search_backward
};

inline constexpr std::array<std::string_view, 18> vi_action_names = {
    "ToggleNormalSelection", "ToggleLineSelection", "ToggleBlockSelection", "ToggleSemanticSelection",
    "SearchNext", "SearchPrevious", "SearchStart", "SearchEnd", "Open", "CenterAroundViCursor",
    "InlineSearchForward", "InlineSearchBackward", "InlineSearchForwardShort", "InlineSearchBackwardShort",
    "InlineSearchNext", "InlineSearchPrevious", "SemanticSearchForward", "SemanticSearchBackward",
};

enum class ViMotion : std::uint8_t {
  up, down, left, right, first, last, first_occupied, high, middle, low, semantic_left, semantic_right,
  semantic_left_end, semantic_right_end, word_left, word_right, word_left_end, word_right_end, bracket,
  paragraph_up, paragraph_down
};

inline constexpr std::array<std::string_view, 21> vi_motion_names = {
    "Up", "Down", "Left", "Right", "First", "Last", "FirstOccupied", "High", "Middle", "Low",
    "SemanticLeft", "SemanticRight", "SemanticLeftEnd", "SemanticRightEnd", "WordLeft", "WordRight",
    "WordLeftEnd", "WordRightEnd", "Bracket", "ParagraphUp", "ParagraphDown",
};

enum class SearchAction : std::uint8_t {
  search_focus_next, search_focus_previous, search_confirm, search_cancel, search_clear,
  search_delete_word, search_history_previous, search_history_next
};

inline constexpr std::array<std::string_view, 8> search_action_names = {
    "SearchFocusNext", "SearchFocusPrevious", "SearchConfirm", "SearchCancel", "SearchClear",
    "SearchDeleteWord", "SearchHistoryPrevious", "SearchHistoryNext",
};

enum class MouseAction : std::uint8_t { expand_selection };

inline constexpr std::array<std::string_view, 1> mouse_action_names = {"ExpandSelection"};

// Sends a text to the terminal (a binding's `chars`).
struct EscAction {
  std::string text;
  friend bool operator==(const EscAction&, const EscAction&) = default;
};

// Starts a program (a binding's `command`).
struct CommandAction {
  Program program;
  friend bool operator==(const CommandAction&, const CommandAction&) = default;
};

// A hint of the `hints` section, shared with it. The hint record is the
// configuration model's; two hint actions are equal when their records are
// (defined beside the record, in hints_section.cpp).
struct HintRecord;
struct HintAction {
  std::shared_ptr<const HintRecord> hint;
  friend bool operator==(const HintAction& a, const HintAction& b);
};

using BindingAction =
    std::variant<EscAction, CommandAction, HintAction, ViMotion, ViAction, SearchAction, MouseAction, PlainAction>;

// Reads an `action` member: tried against the vi, vi motion, search, mouse and
// plain families in that order.
Result<BindingAction> read_binding_action(const toml::node& value);

// Reads the action half of a keystroke override: "unbound" or a plain action.
std::optional<BindingAction> read_override_action(std::string_view text);

// The name of a plain action ("Paste").
std::string_view plain_action_name(PlainAction action);

// The display form of messages: a family action by its own name, anything
// else in its diagnostic form ("Paste", "Esc(\"x\")").
std::string display_action(const BindingAction& action);

// SelectTab1..SelectTab9 give 0..8.
std::optional<int> select_tab_index(PlainAction action);

}  // namespace tivask::config
