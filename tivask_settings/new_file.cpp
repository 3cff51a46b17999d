#include "tivask_settings/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace tivask::settings {

Result<NewFile> NewFile::create(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return fail_errno(errno, "create " + path.string());
  return NewFile(fd, path);
}

NewFile::NewFile(NewFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

NewFile::~NewFile() {
  if (fd_ >= 0) ::close(fd_);
}

Status NewFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail_errno(errno, "write " + path_.string());
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

Status NewFile::finish() {
  Status result;
  if (::fsync(fd_) != 0) result = fail_errno(errno, "flush " + path_.string());
  if (::close(std::exchange(fd_, -1)) != 0 && result) result = fail_errno(errno, "close " + path_.string());
  return result;
}

Status write_new_file(const std::filesystem::path& path, std::string_view bytes) {
  auto file = NewFile::create(path);
  if (!file) return fail(file.error());
  if (auto written = file->write(bytes); !written) return written;
  return file->finish();
}

}  // namespace tivask::settings
