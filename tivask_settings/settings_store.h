#pragma once
// The settings file on disk. Every operation reads the file afresh; every
// write is a read-modify-write under the settings lock, replaced atomically,
// so a crash or a second window never loses a saved line.

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/config_dir.h"
#include "base/error.h"
#include "base/lock_file.h"
#include "tivask_settings/settings_text.h"

namespace tivask::settings {

// The whole file as UTF-8 text; none when it does not exist.
Result<std::optional<std::string>> read_settings_text(const std::filesystem::path& path = settings_file_path());

// A missing file is an empty map; other failures (invalid UTF-8 included) are returned.
Result<SettingsMap> load_settings_map(const std::filesystem::path& path = settings_file_path());

// load_settings_map with every failure read as an empty map (all defaults).
SettingsMap load_settings_map_or_empty(const std::filesystem::path& path = settings_file_path());

// Rewrites the file with `entries` (see rewrite_settings_text). Waits a short
// while for a save of another window to finish; an unchanged text is not written.
Status save_settings_entries(const std::vector<SettingsEntry>& entries,
                             const std::filesystem::path& path = settings_file_path());

// The guarded save of the theme dialogs: refuses to overwrite a file that
// changed since the caller read `loaded_text` (none: the file did not exist),
// never waits for the lock. Returns the new file text, which the caller keeps
// as its next loaded text.
Result<std::string> save_settings_checked(const std::optional<std::string>& loaded_text,
                                          const std::vector<SettingsEntry>& entries,
                                          const std::filesystem::path& path = settings_file_path());

// What the settings pane hands to its background save: either an error found
// on the UI thread, shown as it is, or a guarded save to run.
struct SettingsSaveRequest {
  std::optional<std::string> prepared_error;
  std::optional<std::string> loaded_text;
  std::vector<SettingsEntry> entries;
};

// The new text, or the error's display text.
std::expected<std::string, std::string> run_settings_save_job(const SettingsSaveRequest& request,
                                                              const std::filesystem::path& path = settings_file_path());

// Takes the lock that serialises the writers of the settings file at `path`,
// waiting a short while for another window's save; would_block
// "settings are being saved by another window" when it does not end.
Result<LockFile> lock_settings_file(const std::filesystem::path& path = settings_file_path());

// The read-modify-write shared by every plain writer of the file: takes the
// lock (waiting briefly), reads the current text (missing = empty), writes
// `rewrite(current)` atomically unless it is unchanged.
Status rewrite_settings_file(const std::filesystem::path& path,
                             const std::function<std::string(std::string_view)>& rewrite);

}  // namespace tivask::settings
