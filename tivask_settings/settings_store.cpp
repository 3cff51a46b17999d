#include "tivask_settings/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <variant>

#include "base/atomic_file.h"
#include "base/capped_read.h"
#include "base/lock_file.h"
#include "base/utf8.h"

namespace tivask::settings {

namespace {

Error busy_error() { return Error{ErrorKind::would_block, "settings are being saved by another window"}; }

// Plain saves are short; a save of another window is waited for this long.
constexpr auto kLockWait = std::chrono::seconds(2);
constexpr auto kLockPoll = std::chrono::milliseconds(10);

Result<LockFile> take_settings_lock(const std::filesystem::path& path, bool wait) {
  const auto deadline = std::chrono::steady_clock::now() + kLockWait;
  for (;;) {
    auto attempt = acquire_lock_file(path);
    if (!attempt) return fail(attempt.error());
    if (auto* lock = std::get_if<LockFile>(&*attempt)) return std::move(*lock);
    if (!wait || std::chrono::steady_clock::now() >= deadline) return fail(busy_error());
    std::this_thread::sleep_for(kLockPoll);
  }
}

Status write_if_changed(const std::filesystem::path& path, const std::optional<std::string>& current,
                        const std::string& text) {
  if (current && *current == text) return {};
  return write_atomic(path, text);
}

}  // namespace

Result<std::optional<std::string>> read_settings_text(const std::filesystem::path& path) {
  return read_settings_text_if_present(path, UINT64_MAX);
}

Result<LockFile> lock_settings_file(const std::filesystem::path& path) { return take_settings_lock(path, /*wait=*/true); }

Result<SettingsMap> load_settings_map(const std::filesystem::path& path) {
  auto text = read_settings_text(path);
  if (!text) return fail(text.error());
  if (!*text) return SettingsMap{};
  return parse_settings_text(**text);
}

SettingsMap load_settings_map_or_empty(const std::filesystem::path& path) {
  auto map = load_settings_map(path);
  return map ? std::move(*map) : SettingsMap{};
}

Status rewrite_settings_file(const std::filesystem::path& path,
                             const std::function<std::string(std::string_view)>& rewrite) {
  auto lock = lock_settings_file(path);
  if (!lock) return fail(lock.error());
  auto current = read_settings_text(path);
  if (!current) return fail(current.error());
  const std::string text = rewrite(current->value_or(std::string{}));
  return write_if_changed(path, *current, text);
}

Status save_settings_entries(const std::vector<SettingsEntry>& entries, const std::filesystem::path& path) {
  if (auto checked = check_settings_entries(entries); !checked) return checked;
  return rewrite_settings_file(path, [&](std::string_view current) { return rewrite_settings_text(current, entries); });
}

Result<std::string> save_settings_checked(const std::optional<std::string>& loaded_text,
                                          const std::vector<SettingsEntry>& entries,
                                          const std::filesystem::path& path) {
  if (auto checked = check_settings_entries(entries); !checked) return fail(checked.error());
  auto lock = take_settings_lock(path, /*wait=*/false);
  if (!lock) return fail(lock.error());
  auto current = check_settings_file_size(path);
  if (!current) return fail(current.error());
  if (current->has_value() != loaded_text.has_value() || (loaded_text && **current != *loaded_text)) {
    return fail(Error{ErrorKind::already_exists, "settings changed outside this dialog; reload before applying the theme"});
  }
  std::string text = rewrite_settings_text(current->value_or(std::string{}), entries);
  if (text.size() > kSettingsFileLimit) return fail(Error::invalid_data("settings file exceeds 1 MiB"));
  if (auto written = write_if_changed(path, *current, text); !written) return fail(written.error());
  return text;
}

std::expected<std::string, std::string> run_settings_save_job(const SettingsSaveRequest& request,
                                                              const std::filesystem::path& path) {
  if (request.prepared_error) return std::unexpected(*request.prepared_error);
  auto saved = save_settings_checked(request.loaded_text, request.entries, path);
  if (!saved) return std::unexpected(saved.error().what());
  return std::move(*saved);
}

}  // namespace tivask::settings
