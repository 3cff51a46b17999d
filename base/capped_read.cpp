#include "base/capped_read.h"

#include <fcntl.h>

#include <cerrno>

#include "base/fd_io.h"
#include "base/unique_fd.h"
#include "base/utf8.h"

namespace tivask {

Result<std::optional<std::string>> read_file_if_present(const std::filesystem::path& path, std::uint64_t limit) {
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) {
    if (errno == ENOENT) return std::optional<std::string>{};
    return fail_errno(errno, "open " + path.string());
  }
  auto bytes = read_from_start(fd.get(), limit);
  if (!bytes) return fail_errno(bytes.error().os_error, "read " + path.string());
  return std::optional<std::string>(std::move(*bytes));
}

namespace {
Result<std::optional<std::string>> checked_utf8(std::optional<std::string> text) {
  if (text) {
    if (auto description = utf8_error_description(*text); !description.empty()) {
      return fail(Error::invalid_data("settings are not UTF-8: " + description));
    }
  }
  return text;
}
}  // namespace

Result<std::optional<std::string>> read_settings_text_if_present(const std::filesystem::path& path,
                                                                 std::uint64_t limit) {
  auto text = read_file_if_present(path, limit);
  if (!text) return fail(text.error());
  return checked_utf8(std::move(*text));
}

Result<std::optional<std::string>> check_settings_file_size(const std::filesystem::path& path) {
  // One byte more than the limit tells "too large" from "exactly 1 MiB".
  auto text = read_file_if_present(path, kSettingsFileLimit + 1);
  if (!text) return fail(text.error());
  if (*text && (*text)->size() > kSettingsFileLimit) return fail(Error::invalid_data("settings file exceeds 1 MiB"));
  return checked_utf8(std::move(*text));
}

}  // namespace tivask
