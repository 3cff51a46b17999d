#include "base/capped_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "base/utf8.h"

namespace tivask {

Result<std::optional<std::string>> check_settings_file_size(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::optional<std::string>{};
    return fail_errno(errno, "open " + path.string());
  }
  std::string text;
  const std::size_t cap = kSettingsFileLimit + 1;  // one byte more tells "too large" from "exactly 1 MiB"
  text.resize(cap);
  std::size_t got = 0;
  while (got < cap) {
    const ssize_t n = ::read(fd, text.data() + got, cap - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return fail_errno(err, "read " + path.string());
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  text.resize(got);
  if (got >= cap) return fail(Error::invalid_data("settings file exceeds 1 MiB"));
  if (auto description = utf8_error_description(text); !description.empty()) {
    return fail(Error::invalid_data("settings are not UTF-8: " + description));
  }
  return std::optional<std::string>(std::move(text));
}

}  // namespace tivask
