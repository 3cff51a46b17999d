#include "base/atomic_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fmt/format.h>

#include "base/config_dir.h"
#include "base/fd_io.h"

namespace tivask {

namespace {
std::atomic<unsigned long long> g_write_counter{1};

enum class Replace { yes, no };

void fsync_dir(const std::filesystem::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

Status write_via_temp(const std::filesystem::path& path, std::string_view bytes, Replace replace) {
  const auto parent = path.parent_path();
  if (!path.has_filename() || (path.has_root_path() && path == path.root_path())) {
    return fail(Error::other("state path has no parent"));
  }
  std::error_code ec;
  if (!create_private_dirs(parent, ec)) return fail_errno(ec.value(), fmt::format("create {}", parent.string()));

  const auto temp = parent / next_temp_name(path);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    const int err = errno;
    // A left-over of a process that had our pid: remove it so the next call works.
    if (err == EEXIST) ::unlink(temp.c_str());
    return fail_errno(err, fmt::format("create {}", temp.string()));
  }
  Status result = write_all(fd, bytes);
  if (result && ::fsync(fd) != 0) result = fail_errno(errno, "fsync");
  if (::close(fd) != 0 && result) result = fail_errno(errno, "close");
  if (result) {
    if (replace == Replace::yes) {
      if (::rename(temp.c_str(), path.c_str()) != 0) result = fail_errno(errno, fmt::format("rename to {}", path.string()));
    } else {
      result = rename_no_replace(temp, path);
      if (!result && result.error().kind == ErrorKind::already_exists) result = {};
    }
  }
  if (!result || replace == Replace::no) ::unlink(temp.c_str());  // no-replace leaves it when the target existed
  if (result) fsync_dir(parent);
  return result;
}
}  // namespace

std::string next_temp_name(const std::filesystem::path& target) {
  std::string name = target.filename().string();
  if (name.empty()) name = "state";
  const auto counter = g_write_counter.fetch_add(1, std::memory_order_relaxed);
  return fmt::format(".{}.tivask-tmp-{}-{}", name, ::getpid(), counter);
}

Status write_atomic(const std::filesystem::path& path, std::string_view bytes) {
  return write_via_temp(path, bytes, Replace::yes);
}

Status write_atomic_new(const std::filesystem::path& path, std::string_view bytes) {
  return write_via_temp(path, bytes, Replace::no);
}

Status rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  const int err = errno;
  if (err != EINVAL && err != ENOSYS) return fail_errno(err, fmt::format("rename to {}", to.string()));
  // File systems without RENAME_NOREPLACE: a hard link fails when the target exists.
  if (::link(from.c_str(), to.c_str()) != 0) return fail_errno(errno, fmt::format("rename to {}", to.string()));
  ::unlink(from.c_str());
  return {};
}

}  // namespace tivask
