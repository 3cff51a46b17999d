#include "tivask_config/temp_sibling.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace tivask::config {

namespace {

std::string random_suffix() {
  static constexpr std::string_view kChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 rng{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kChars.size() - 1);
  std::string out;
  for (int i = 0; i < 6; ++i) out += kChars[pick(rng)];
  return out;
}

}  // namespace

Status write_all_and_sync(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail_errno(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::fsync(fd) != 0) return fail_errno(errno);
  return {};
}

std::expected<std::filesystem::path, TempWriteError> write_temp_sibling(const std::filesystem::path& dir,
                                                                         std::string_view bytes) {
  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = dir / (".tmp" + random_suffix());
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return std::unexpected(TempWriteError{TempWriteError::Stage::Create, Error::from_errno(errno)});
  Status written = write_all_and_sync(fd, bytes);
  ::close(fd);
  if (!written) {
    ::unlink(temp.c_str());
    return std::unexpected(TempWriteError{TempWriteError::Stage::Write, written.error()});
  }
  return temp;
}

}  // namespace tivask::config
