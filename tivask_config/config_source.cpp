#include "tivask_config/config_source.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/env.h"
#include "base/utf8.h"

namespace tivask::config {

namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads until end of file or until `max` bytes are held.
Result<std::string> read_fd(int fd, std::size_t max) {
  std::string out;
  char buf[65536];
  while (out.size() < max) {
    std::size_t want = std::min(sizeof buf, max - out.size());
    ssize_t n = ::read(fd, buf, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail_errno(errno);
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

Status check_utf8(std::string_view text) {
  if (is_valid_utf8(text)) return {};
  return fail(Error::invalid_data("stream did not contain valid UTF-8: " + utf8_error_description(text)));
}

}  // namespace

Result<std::string> read_text_file(const std::filesystem::path& path) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return fail_errno(errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return fail_errno(errno);
  if (S_ISDIR(st.st_mode)) return fail_errno(EISDIR);
  auto text = read_fd(fd.get(), static_cast<std::size_t>(-1));
  if (!text) return text;
  if (auto ok = check_utf8(*text); !ok) return fail(ok.error());
  return text;
}

Result<std::string> read_config_source(const std::filesystem::path& path, std::size_t limit) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return fail_errno(errno);
  if (!S_ISREG(st.st_mode)) return fail(Error::invalid_data("configuration source must be a regular file"));
  // O_NOFOLLOW: a link swapped in after the check is refused too.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (fd.get() < 0) return fail_errno(errno);
  auto text = read_fd(fd.get(), limit + 1);
  if (!text) return text;
  if (text->size() > limit)
    return fail(Error::invalid_data(fmt::format("configuration source exceeds {} bytes", limit)));
  if (auto ok = check_utf8(*text); !ok) return fail(ok.error());
  return text;
}

std::string_view strip_bom(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

}  // namespace tivask::config
