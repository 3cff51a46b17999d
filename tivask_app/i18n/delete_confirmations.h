#pragma once
// The texts of the three confirmations before a deletion: saved commands,
// remote items and a local file or folder, plus the remote panel's notice
// after a deletion and the label of a multi-item drag.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tivask_app/i18n/ui_language.h"

namespace tivask::i18n {

// What a saved-command deletion removes.
struct DeleteSelectedCommands {
  std::vector<std::string> ids;
};
struct DeleteAllCommands {};
struct ClearBuiltinCommands {};
struct DeleteCommandFolder {
  std::string name;
};
using SavedCommandDeleteTarget =
    std::variant<DeleteSelectedCommands, DeleteAllCommands, ClearBuiltinCommands,
                 DeleteCommandFolder>;

// The dialog's message; none for an empty selection, which opens no dialog.
std::optional<std::string> saved_command_delete_message(const SavedCommandDeleteTarget& target,
                                                        UiLanguage language);

// Width: viewport minus 32, then at least 240, then at most 480. Top: half of
// (viewport height - 230), at least 16.
float saved_command_dialog_width(float viewport_width);
float saved_command_dialog_top(float viewport_height);

// Title and detail of a delete confirmation.
struct DeleteConfirmationTexts {
  std::string title;
  std::string_view detail;
};

struct RemoteDeleteItem {
  std::string name;
  bool is_directory = false;
};

// None when nothing is selected.
std::optional<DeleteConfirmationTexts> remote_delete_confirmation(
    std::span<const RemoteDeleteItem> selected, UiLanguage language);

// Reads the path's own attributes (a link counts as a file); none when they
// cannot be read. The name is cut to 28 columns.
std::optional<DeleteConfirmationTexts> file_tree_delete_confirmation(
    const std::filesystem::path& path, UiLanguage language);

// How a remote deletion ended, kept by the remote panel for display.
struct RemoteDeleteNone {};
struct RemoteDeleteUnavailable {};
struct RemoteDeleteMessage {
  std::string text;
};
struct RemoteDeleteChanged {
  std::string name;
};
struct RemoteDeleteFailed {
  std::string name;
  std::string error;
};
using RemoteDeleteOutcome = std::variant<RemoteDeleteNone, RemoteDeleteUnavailable,
                                         RemoteDeleteMessage, RemoteDeleteChanged,
                                         RemoteDeleteFailed>;

std::optional<std::string> remote_delete_notice(RemoteDeleteOutcome outcome, UiLanguage language);

// The dragged item's own label for fewer than two selected items, else
// "{count} items".
std::string remote_drag_label(std::size_t selected_count, std::string_view own_label,
                              UiLanguage language);

// Cuts `text` to at most `max_columns` terminal columns, ending in "…" when
// cut (East Asian wide characters count 2, combining marks 0).
std::string truncate_to_width(std::string_view text, std::size_t max_columns);

}  // namespace tivask::i18n
