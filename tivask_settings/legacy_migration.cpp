#include "tivask_settings/legacy_migration.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "base/atomic_file.h"
#include "base/config_dir.h"
#include "base/env.h"
#include "tivask_settings/new_file.h"

namespace tivask::settings {

namespace {

namespace fs = std::filesystem;

struct NameCopy {
  std::string_view legacy;
  std::string_view product;
};

constexpr std::array<NameCopy, 16> kNameCopies = {{
    {"tivask_settings.txt", "mirvol_settings.txt"},
    {"tivask_assistant.txt", "mirvol_assistant.txt"},
    {"tivask_providers.json", "mirvol_providers.json"},
    {"tivask_backup.txt", "mirvol_backup.txt"},
    {"tivask_sync.txt", "mirvol_sync.txt"},
    {"tivask_theme.txt", "mirvol_theme.txt"},
    {"tivask_history.jsonl", "mirvol_history.jsonl"},
    {"tivask_history_wsl.jsonl", "mirvol_history_wsl.jsonl"},
    {"tivask_history_ssh.jsonl", "mirvol_history_ssh.jsonl"},
    {"tivask_debug.log", "mirvol_debug.log"},
    {"tivask-panic.log", "mirvol-panic.log"},
    {"tivask.luau", "mirvol.luau"},
    {"tivask.lua", "mirvol.lua"},
    {"tivask.toml", "mirvol.toml"},
    {"tivask.yml", "mirvol.yml"},
    {"tivask.yaml", "mirvol.yaml"},
}};
// Rows from here on are the configuration files.
constexpr std::size_t kFirstConfigRow = 11;

constexpr std::array<std::string_view, 5> kConfigFileNames = {"mirvol.luau", "mirvol.lua", "mirvol.toml", "mirvol.yml",
                                                              "mirvol.yaml"};

std::atomic<unsigned long long> g_temp_counter{0};

Error from_error_code(const std::error_code& ec, const std::string& context) {
  return Error::from_errno(ec.value(), context);
}

// The whole-file exclusive lock on the lock file, held while open.
class MigrationLock {
 public:
  static Result<MigrationLock> acquire(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return fail_errno(errno, "open " + path.string());
    while (::flock(fd, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return fail_errno(err, "lock " + path.string());
    }
    return MigrationLock(fd);
  }
  MigrationLock(MigrationLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  MigrationLock& operator=(MigrationLock&&) = delete;
  ~MigrationLock() {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  explicit MigrationLock(int fd) : fd_(fd) {}
  int fd_;
};

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether `inner` lies inside `outer`, comparing whole path components.
bool contains(const fs::path& outer, const fs::path& inner) {
  auto o = outer.begin();
  auto i = inner.begin();
  for (; o != outer.end(); ++o, ++i) {
    if (i == inner.end() || *o != *i) return false;
  }
  return true;
}

// Stages `fill` into a temporary sibling of `destination`, then moves it into
// place without replacing; the temporary file is always removed.
template <class Fill>
Status stage_if_absent(const fs::path& destination, Fill fill) {
  auto exists = path_exists(destination);
  if (!exists) return fail(exists.error());
  if (*exists) return {};
  const fs::path temp = migration_temp_path(destination);
  Status result;
  {
    auto file = NewFile::create(temp);
    if (!file) return fail(file.error());
    result = fill(*file);
    if (result) result = file->finish();
  }
  if (result) {
    result = rename_no_replace(temp, destination);
    if (!result && result.error().kind == ErrorKind::already_exists) result = {};
  }
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT && result) result = fail_errno(errno, "remove " + temp.string());
  return result;
}

Status copy_into(const fs::path& source, NewFile& file) {
  const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail_errno(errno, "open " + source.string());
  char buffer[8192];
  Status result;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      result = fail_errno(errno, "read " + source.string());
      break;
    }
    if (n == 0) break;
    result = file.write(std::string_view(buffer, static_cast<std::size_t>(n)));
    if (!result) break;
  }
  ::close(fd);
  return result;
}

Status copy_link_if_absent(const fs::path& source, const fs::path& destination) {
  std::error_code ec;
  const fs::path target = fs::read_symlink(source, ec);
  if (ec) return fail(from_error_code(ec, "read link " + source.string()));
  fs::create_symlink(target, destination, ec);  // a link is copied, never followed
  if (ec && ec != std::errc::file_exists) return fail(from_error_code(ec, "create link " + destination.string()));
  return {};
}

}  // namespace

Status copy_legacy_tree(const fs::path& source, const fs::path& destination, bool skip_config_files) {
  std::error_code ec;
  fs::directory_iterator it(source, ec);
  if (ec) return fail(from_error_code(ec, "list " + source.string()));
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path& from = it->path();
    const std::string name = from.filename().string();
    if (is_valid_utf8(name) && is_migration_artifact(name)) continue;
    if (skip_config_files && std::find(kConfigFileNames.begin(), kConfigFileNames.end(), name) != kConfigFileNames.end()) {
      continue;
    }
    const fs::path to = destination / from.filename();
    const auto type = it->symlink_status(ec).type();
    if (ec) return fail(from_error_code(ec, "inspect " + from.string()));
    if (type == fs::file_type::directory) {
      const auto existing = fs::symlink_status(to, ec).type();
      if (existing == fs::file_type::not_found) {
        if (::mkdir(to.c_str(), 0700) != 0 && errno != EEXIST) return fail_errno(errno, "create " + to.string());
      } else if (existing != fs::file_type::directory) {
        continue;  // the name is taken by a file or a link: leave both alone
      }
      if (auto copied = copy_legacy_tree(from, to, false); !copied) return copied;
    } else if (type == fs::file_type::symlink) {
      auto exists = path_exists(to);
      if (!exists) return fail(exists.error());
      if (!*exists) {
        if (auto linked = copy_link_if_absent(from, to); !linked) return linked;
      }
    } else if (type == fs::file_type::regular) {
      if (auto copied = copy_file_if_absent(from, to); !copied) return copied;
    }
    // Sockets, pipes and devices are not data to carry over.
  }
  if (ec) return fail(from_error_code(ec, "list " + source.string()));
  return {};
}

namespace {

Result<fs::path> canonical_dir(const fs::path& dir) {
  std::error_code ec;
  auto canonical = fs::canonical(dir, ec);
  if (ec) return fail(from_error_code(ec, "resolve " + dir.string()));
  return canonical;
}

Status migrate(const fs::path& legacy_dir, const fs::path& config_dir) {
  std::error_code ec;
  if (!create_private_dirs(config_dir, ec)) return fail(from_error_code(ec, "create " + config_dir.string()));
  auto config = canonical_dir(config_dir);
  if (!config) return fail(config.error());

  auto lock = MigrationLock::acquire(*config / kMigrationLockName);
  if (!lock) return fail(lock.error());
  const fs::path marker = *config / kMigrationMarkerName;
  auto done = path_exists(marker);
  if (!done) return fail(done.error());
  if (*done) return {};

  bool has_config_file = false;
  for (const auto name : kConfigFileNames) {
    auto exists = path_exists(*config / name);
    if (!exists) return fail(exists.error());
    has_config_file = has_config_file || *exists;
  }

  auto legacy_exists = path_exists(legacy_dir);
  if (!legacy_exists) return fail(legacy_exists.error());
  if (*legacy_exists) {
    auto legacy = canonical_dir(legacy_dir);
    if (!legacy) return fail(legacy.error());
    if (*legacy != *config) {
      if (contains(*legacy, *config) || contains(*config, *legacy)) {
        return fail(Error{ErrorKind::invalid_input, "legacy and Mirvol data directories must not contain one another"});
      }
      if (auto copied = copy_legacy_tree(*legacy, *config, has_config_file); !copied) return copied;
    }
  }

  for (std::size_t row = 0; row < kNameCopies.size(); ++row) {
    if (has_config_file && row >= kFirstConfigRow) break;
    const fs::path legacy_file = *config / kNameCopies[row].legacy;
    auto exists = path_exists(legacy_file);
    if (!exists) return fail(exists.error());
    if (!*exists) continue;
    if (auto copied = copy_file_if_absent(legacy_file, *config / kNameCopies[row].product); !copied) return copied;
  }
  return write_file_if_absent(marker, kMigrationMarkerText);
}

}  // namespace

bool is_migration_artifact(std::string_view file_name) {
  if (file_name == kMigrationLockName || file_name == kMigrationMarkerName) return true;
  constexpr std::string_view kInfix = ".mirvol-migrate-";
  const auto at = file_name.rfind(kInfix);
  if (at == std::string_view::npos) return false;
  auto rest = file_name.substr(at + kInfix.size());
  if (!rest.ends_with(".tmp")) return false;
  rest.remove_suffix(4);
  for (int part = 0; part < 3; ++part) {
    const auto dash = part < 2 ? rest.find('-') : rest.size();
    if (dash == std::string_view::npos || !all_digits(rest.substr(0, dash))) return false;
    rest.remove_prefix(std::min(rest.size(), dash + 1));
  }
  return true;
}

Result<bool> path_exists(const fs::path& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) == 0) return true;
  if (errno == ENOENT) return false;
  return fail_errno(errno, "inspect " + path.string());
}

fs::path migration_temp_path(const fs::path& destination) {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto nanos = std::max<long long>(0, std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count());
  fs::path temp = destination;
  temp.replace_extension(fmt::format("mirvol-migrate-{}-{}-{}.tmp", ::getpid(), nanos, g_temp_counter.fetch_add(1)));
  return temp;
}

Status copy_file_if_absent(const fs::path& source, const fs::path& destination) {
  return stage_if_absent(destination, [&](NewFile& file) { return copy_into(source, file); });
}

Status write_file_if_absent(const fs::path& path, std::string_view bytes) {
  return stage_if_absent(path, [&](NewFile& file) { return file.write(bytes); });
}

Status migrate_legacy_data_from(const fs::path& legacy_dir, const fs::path& config_dir) {
  auto result = migrate(legacy_dir, config_dir);
  if (result) return result;
  return fail(Error{result.error().kind, fmt::format("Could not migrate Tivask data from {} to {}: {}",
                                                     legacy_dir.string(), config_dir.string(), result.error().what())});
}

Status migrate_legacy_data() {
  // With an override the legacy data, if any, already lies in that folder.
  const fs::path config = config_dir();
  const fs::path legacy = env_config_dir_override() ? config : legacy_config_dir();
  return migrate_legacy_data_from(legacy, config);
}

}  // namespace tivask::settings
