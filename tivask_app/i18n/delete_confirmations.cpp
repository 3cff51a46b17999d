#include "tivask_app/i18n/delete_confirmations.h"

#include <sys/stat.h>
#include <utf8proc.h>

#include <algorithm>
#include <string_view>

#include "tivask_app/i18n/catalogue.h"
#include "tivask_app/i18n/format.h"
#include "tivask_app/i18n/overloaded.h"

namespace tivask::i18n {
namespace {

constexpr std::string_view kEllipsis = "…";
constexpr std::size_t kFileNameColumns = 28;

std::string_view text(UiLanguage language, CatalogueEntry entry) {
  return catalogue_text(language, entry);
}

// Display width of one code point; invalid bytes count as one replacement
// character.
int column_width(utf8proc_int32_t code_point) {
  if (code_point < 0) return 1;
  const utf8proc_category_t category = utf8proc_category(code_point);
  if (category == UTF8PROC_CATEGORY_CC) return 0;
  return utf8proc_charwidth(code_point);
}

// Walks `text` one character at a time: the callback gets the character's
// bytes and code point (-1 for an invalid byte) and returns false to stop.
template <class Visit>
void for_each_character(std::string_view text, Visit visit) {
  std::size_t offset = 0;
  while (offset < text.size()) {
    utf8proc_int32_t code_point = -1;
    utf8proc_ssize_t length = utf8proc_iterate(
        reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
        static_cast<utf8proc_ssize_t>(text.size() - offset), &code_point);
    if (length <= 0) {
      length = 1;
      code_point = -1;
    }
    if (!visit(text.substr(offset, static_cast<std::size_t>(length)), code_point)) {
      return;
    }
    offset += static_cast<std::size_t>(length);
  }
}

}  // namespace

std::string truncate_to_width(std::string_view input, std::size_t max_columns) {
  std::size_t total = 0;
  for_each_character(input, [&](std::string_view, utf8proc_int32_t code_point) {
    total += static_cast<std::size_t>(column_width(code_point));
    return true;
  });
  if (total <= max_columns) return std::string(input);
  if (max_columns < 2) return std::string(kEllipsis);

  std::string out;
  std::size_t used = 0;
  for_each_character(input, [&](std::string_view character, utf8proc_int32_t code_point) {
    const int width = column_width(code_point);
    if (used + static_cast<std::size_t>(width) > max_columns - 1) return false;
    used += static_cast<std::size_t>(width);
    out.append(character);
    return true;
  });
  out.append(kEllipsis);
  return out;
}

std::optional<std::string> saved_command_delete_message(const SavedCommandDeleteTarget& target,
                                                        UiLanguage language) {
  return std::visit(
      Overloaded{
          [&](const DeleteSelectedCommands& selected) -> std::optional<std::string> {
            if (selected.ids.empty()) return std::nullopt;
            return format_i18n_template(
                text(language, catalogue_entry("commands.delete_count_confirm")),
                {{"count", std::to_string(selected.ids.size())}});
          },
          [&](const DeleteAllCommands&) -> std::optional<std::string> {
            return std::string(text(language, catalogue_entry("commands.clear_all_confirm")));
          },
          [&](const ClearBuiltinCommands&) -> std::optional<std::string> {
            return std::string(
                text(language, catalogue_entry("commands.clear_builtins_confirm")));
          },
          [&](const DeleteCommandFolder&) -> std::optional<std::string> {
            return std::string(
                text(language, catalogue_entry("commands.delete_folder_confirm")));
          },
      },
      target);
}

float saved_command_dialog_width(float viewport_width) {
  return std::min(std::max(viewport_width - 32.0f, 240.0f), 480.0f);
}

float saved_command_dialog_top(float viewport_height) {
  return std::max((viewport_height - 230.0f) / 2.0f, 16.0f);
}

std::optional<DeleteConfirmationTexts> remote_delete_confirmation(
    std::span<const RemoteDeleteItem> selected, UiLanguage language) {
  if (selected.empty()) return std::nullopt;
  DeleteConfirmationTexts texts;
  if (selected.size() == 1) {
    texts.title =
        format_i18n_template(text(language, catalogue_entry("confirmation.remote_delete_title")),
                             {{"name", selected.front().name}});
  } else {
    texts.title = format_i18n_template(text(language, catalogue_entry("remote.delete_title")),
                                       {{"count", std::to_string(selected.size())}});
  }
  const bool any_folder = std::any_of(selected.begin(), selected.end(),
                                      [](const RemoteDeleteItem& item) { return item.is_directory; });
  texts.detail = text(language, any_folder ? catalogue_entry("remote.delete_folder_body")
                                           : catalogue_entry("remote.delete_body"));
  return texts;
}

std::optional<DeleteConfirmationTexts> file_tree_delete_confirmation(
    const std::filesystem::path& path, UiLanguage language) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
  const bool folder = S_ISDIR(info.st_mode);

  std::filesystem::path last = path.filename();
  if (last.empty()) last = path.parent_path().filename();  // "dir/" names "dir"
  const std::string name = last.empty() ? path.string() : last.string();
  // Invalid bytes in the name are shown as replacement characters.
  std::string shown;
  for_each_character(name, [&](std::string_view character, utf8proc_int32_t code_point) {
    shown.append(code_point >= 0 ? character : std::string_view("\xEF\xBF\xBD"));
    return true;
  });

  DeleteConfirmationTexts texts;
  texts.title = format_i18n_template(text(language, catalogue_entry("files.delete.title")),
                                     {{"name", truncate_to_width(shown, kFileNameColumns)}});
  texts.detail = text(language, folder ? catalogue_entry("files.delete.folder_body")
                                       : catalogue_entry("files.delete.file_body"));
  return texts;
}

std::optional<std::string> remote_delete_notice(RemoteDeleteOutcome outcome, UiLanguage language) {
  return std::visit(
      Overloaded{
          [](RemoteDeleteNone&) -> std::optional<std::string> { return std::nullopt; },
          [&](RemoteDeleteUnavailable&) -> std::optional<std::string> {
            return std::string(
                text(language, catalogue_entry("files.remote_connection_unavailable")));
          },
          [](RemoteDeleteMessage& message) -> std::optional<std::string> {
            return std::move(message.text);
          },
          [&](RemoteDeleteChanged& changed) -> std::optional<std::string> {
            return format_i18n_template(text(language, catalogue_entry("remote.delete_changed")),
                                        {{"name", changed.name}});
          },
          [&](RemoteDeleteFailed& failed) -> std::optional<std::string> {
            return format_i18n_template(text(language, catalogue_entry("remote.delete_failed")),
                                        {{"name", failed.name}, {"error", failed.error}});
          },
      },
      outcome);
}

std::string remote_drag_label(std::size_t selected_count, std::string_view own_label,
                              UiLanguage language) {
  if (selected_count < 2) return std::string(own_label);
  return format_i18n_template(text(language, catalogue_entry("remote.items")),
                              {{"count", std::to_string(selected_count)}});
}

}  // namespace tivask::i18n
