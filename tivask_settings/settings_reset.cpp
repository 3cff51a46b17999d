#include "tivask_settings/settings_reset.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>

#include <fmt/format.h>

#include "base/config_dir.h"
#include "tivask_settings/new_file.h"
#include "tivask_settings/settings_keys.h"
#include "tivask_settings/settings_store.h"
#include "tivask_settings/settings_text.h"

namespace tivask::settings {

namespace {

std::atomic<unsigned long long> g_reset_counter{0};

// "<ns since 1970>-<pid>-<counter>": unique across resets and processes.
std::string reset_stamp() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto nanos = std::max<long long>(0, std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count());
  return fmt::format("{}-{}-{}", nanos, ::getpid(), g_reset_counter.fetch_add(1));
}

std::filesystem::path with_extension(std::filesystem::path path, const std::string& extension) {
  path.replace_extension(extension);
  return path;
}

// Writes `text` to a new temporary sibling and renames it over `path`.
Status replace_file(const std::filesystem::path& path, const std::filesystem::path& temp, std::string_view text) {
  auto file = NewFile::create(temp);
  if (!file) return fail(file.error());
  Status result = file->write(text);
  if (result) result = file->finish();
  if (result && ::rename(temp.c_str(), path.c_str()) != 0) result = fail_errno(errno, "rename to " + path.string());
  if (!result) ::unlink(temp.c_str());
  return result;
}

}  // namespace

std::string strip_recognised_settings(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  while (!text.empty()) {
    const auto lf = text.find('\n');
    const auto piece = text.substr(0, lf == std::string_view::npos ? text.size() : lf + 1);
    text.remove_prefix(piece.size());
    const auto key = setting_line_key(piece);
    if (key && is_recognised_settings_key(*key)) continue;
    kept.append(piece);
  }
  return kept;
}

Result<std::optional<std::filesystem::path>> reset_settings_file(const std::filesystem::path& path) {
  auto lock = lock_settings_file(path);
  if (!lock) return fail(lock.error());
  auto old = read_settings_text(path);
  if (!old) return fail(old.error());
  const std::string kept = strip_recognised_settings(old->value_or(std::string()));
  std::error_code ec;
  if (!create_private_dirs(path.parent_path(), ec)) return fail_errno(ec.value(), "create " + path.parent_path().string());

  const std::string stamp = reset_stamp();
  std::optional<std::filesystem::path> backup;
  if (*old) {
    backup = with_extension(path, fmt::format("before-reset-{}.bak", stamp));
    if (auto saved = write_new_file(*backup, **old); !saved) return fail(saved.error());
  }
  if (auto replaced = replace_file(path, with_extension(path, fmt::format("reset-{}.tmp", stamp)), kept); !replaced) {
    return fail(replaced.error());
  }
  return backup;
}

}  // namespace tivask::settings
