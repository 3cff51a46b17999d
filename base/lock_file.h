#pragma once
// An exclusive, non-waiting lock beside a store, so that several windows or
// processes take turns on its read-modify-write.

#include <filesystem>
#include <utility>
#include <variant>

#include "base/error.h"

namespace tivask {

// The open lock; released when destroyed. The lock file stays on disk with the
// last holder's process id in it; its presence alone means nothing.
class LockFile {
 public:
  explicit LockFile(int fd) : fd_(fd) {}
  LockFile(LockFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  LockFile& operator=(LockFile&& other) noexcept;
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;
  ~LockFile();

 private:
  int fd_;
};

// Another open handle, in this process or another, holds the lock.
struct LockHeldElsewhere {};

using LockAttempt = std::variant<LockFile, LockHeldElsewhere>;

// "x.txt" → "x.txt.tivask-lock"; a name without an extension → "state.tivask-lock".
std::filesystem::path lock_path_for(const std::filesystem::path& guarded);

// Takes the lock guarding `guarded` (the store, not the lock file). Never waits.
Result<LockAttempt> acquire_lock_file(const std::filesystem::path& guarded);

}  // namespace tivask
