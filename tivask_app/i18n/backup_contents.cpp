#include "tivask_app/i18n/backup_contents.h"

#include <fmt/format.h>

#include "tivask_app/i18n/catalogue.h"

namespace tivask::i18n {
namespace {

struct DisplayRow {
  CatalogueEntry label;
  BackupCategory category;
  CatalogueEntry description;
};

// Display order, which differs from the enumeration's.
constexpr DisplayRow kRows[] = {
    {catalogue_entry("cloud.appearance"), BackupCategory::appearance,
     catalogue_entry("backup_flow.appearance_hint")},
    {catalogue_entry("cloud.terminal"), BackupCategory::config,
     catalogue_entry("backup_flow.terminal_hint")},
    {catalogue_entry("cloud.assistant"), BackupCategory::assistant,
     catalogue_entry("backup_flow.assistant_hint")},
    {catalogue_entry("cloud.sync"), BackupCategory::sync, catalogue_entry("backup_flow.sync_hint")},
    {catalogue_entry("cloud.fonts"), BackupCategory::fonts,
     catalogue_entry("backup_flow.fonts_hint")},
    {catalogue_entry("cloud.hosts"), BackupCategory::ssh, catalogue_entry("backup_flow.hosts_hint")},
    {catalogue_entry("cloud.sessions"), BackupCategory::session,
     catalogue_entry("backup_flow.session_hint")},
    {catalogue_entry("cloud.directories"), BackupCategory::directory_history,
     catalogue_entry("backup_flow.dirs_hint")},
    {catalogue_entry("cloud.commands"), BackupCategory::command_history,
     catalogue_entry("backup_flow.commands_hint")},
};

struct DisplayGroup {
  CatalogueEntry title;
  int first_row;
  int last_row;
};

constexpr DisplayGroup kGroups[] = {
    {catalogue_entry("backup_flow.settings"), 0, 4},
    {catalogue_entry("backup_flow.data"), 5, 8},
};

constexpr std::string_view kCategoryNames[kBackupCategoryCount] = {
    "appearance", "config",           "ssh",
    "sync",       "assistant",        "session",
    "directory_history", "command_history", "fonts",
};

const BackupCategorySize* size_of(std::span<const BackupCategorySize> sizes,
                                  BackupCategory category) {
  for (const BackupCategorySize& size : sizes) {
    if (size.category == category) return &size;
  }
  return nullptr;
}

}  // namespace

std::string_view backup_category_name(BackupCategory category) {
  return kCategoryNames[static_cast<std::size_t>(category)];
}

std::string backup_size_text(std::uint64_t bytes) {
  if (bytes < 1024) return fmt::format("{} B", bytes);
  if (bytes < 1024 * 1024) return fmt::format("{:.1f} KB", static_cast<double>(bytes) / 1024.0);
  return fmt::format("{:.1f} MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
}

BackupContentsList backup_contents_list(const BackupContentsState& state, bool restore_mode,
                                        UiLanguage language) {
  BackupContentsList list;
  for (const DisplayGroup& group : kGroups) {
    BackupContentsGroup& out = list.groups.emplace_back();
    out.title = catalogue_text(language, group.title);
    for (int row = group.first_row; row <= group.last_row; ++row) {
      const DisplayRow& display = kRows[row];
      const BackupCategorySize* size = size_of(state.sizes, display.category);
      if (restore_mode && size == nullptr) continue;
      BackupContentsRow& item = out.rows.emplace_back();
      item.row = row;
      item.category = display.category;
      item.label = catalogue_text(language, display.label);
      item.description = catalogue_text(language, display.description);
      item.checked = state.selected[static_cast<std::size_t>(display.category)];
      item.enabled = !state.busy;
      if (size) item.size_line = fmt::format("{} · {}", size->items, backup_size_text(size->bytes));
    }
  }
  if (!restore_mode) {
    if (state.calculating) {
      list.measuring = catalogue_text(language, catalogue_entry("backup_flow.measuring"));
    }
    list.notice = state.notice;
  }
  return list;
}

}  // namespace tivask::i18n
