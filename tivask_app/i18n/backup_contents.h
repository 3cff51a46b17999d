#pragma once
// The list of backup categories shown by the backup page and the backup
// drawer: two titled groups of rows with a check box, a description and, when
// known, the category's item count and size.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tivask_app/i18n/ui_language.h"

namespace tivask::i18n {

enum class BackupCategory : std::uint8_t {
  appearance,
  config,
  ssh,
  sync,
  assistant,
  session,
  directory_history,
  command_history,
  fonts,
};
inline constexpr std::size_t kBackupCategoryCount = 9;

// The serialised name ("directory_history"), also an archive entry's category.
std::string_view backup_category_name(BackupCategory category);

struct BackupCategorySize {
  std::uint64_t items = 0;
  std::uint64_t bytes = 0;
  BackupCategory category = BackupCategory::appearance;
};

// What the list reads from the backup page.
struct BackupContentsState {
  std::array<bool, kBackupCategoryCount> selected{};  // by category
  bool busy = false;
  // Backup mode: what the page measured on this computer. Restore mode: the
  // archive's own totals (empty when no archive is chosen).
  std::span<const BackupCategorySize> sizes;
  bool calculating = false;                  // backup mode only
  std::optional<std::string> notice;         // backup mode only
};

struct BackupContentsRow {
  int row = 0;  // display row 0 to 8; the view names its element "backup-content" with it
  BackupCategory category = BackupCategory::appearance;
  std::string_view label;
  std::string_view description;
  bool checked = false;
  bool enabled = true;
  std::optional<std::string> size_line;  // "12 · 3.4 KB"
};

struct BackupContentsGroup {
  std::string_view title;
  std::vector<BackupContentsRow> rows;
};

struct BackupContentsList {
  std::vector<BackupContentsGroup> groups;
  std::optional<std::string_view> measuring;  // "Calculating contents…"
  std::optional<std::string> notice;          // drawn in the theme's notice colour
};

// In restore mode rows whose category the archive lacks are left out; group
// titles always show.
BackupContentsList backup_contents_list(const BackupContentsState& state, bool restore_mode,
                                        UiLanguage language);

// 1023 B, 1.5 KB, 1024.0 KB, 1.0 MB: powers of 1024 with one decimal.
std::string backup_size_text(std::uint64_t bytes);

}  // namespace tivask::i18n
