#include "base/lock_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "base/config_dir.h"

namespace tivask {

LockFile& LockFile::operator=(LockFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

LockFile::~LockFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path lock_path_for(const std::filesystem::path& guarded) {
  auto lock = guarded;
  if (guarded.has_extension()) {
    lock += ".tivask-lock";
  } else {
    lock.replace_extension("tivask-lock");
  }
  return lock;
}

Result<LockAttempt> acquire_lock_file(const std::filesystem::path& guarded) {
  const auto lock_path = lock_path_for(guarded);
  std::error_code ec;
  if (!create_private_dirs(lock_path.parent_path(), ec)) return fail_errno(ec.value(), "create lock folder");

  const int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return fail_errno(errno, "open " + lock_path.string());
  // flock belongs to the open file description, so a second open in this very
  // process is refused just like another process's.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return LockAttempt{LockHeldElsewhere{}};
    return fail_errno(err, "lock " + lock_path.string());
  }
  const std::string pid = std::to_string(::getpid());
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()) ||
      ::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    return fail_errno(err, "write " + lock_path.string());
  }
  return LockAttempt{LockFile(fd)};
}

}  // namespace tivask
