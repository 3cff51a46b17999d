#include "base/fd_io.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tivask {

Status write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail_errno(errno, "write");
    }
    if (n == 0) return fail(Error::other("write accepted no bytes"));
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

Result<std::string> read_from_start(int fd, std::uint64_t limit) {
  std::string bytes;
  char buffer[8192];
  off_t offset = 0;
  while (bytes.size() < limit) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, limit - bytes.size()));
    const ssize_t n = ::pread(fd, buffer, want, offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail_errno(errno, "read");
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    offset += n;
  }
  return bytes;
}

}  // namespace tivask
