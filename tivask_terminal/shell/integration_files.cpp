#include "tivask_terminal/shell/integration_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "base/atomic_file.h"
#include "base/config_dir.h"
#include "tivask_terminal/shell/bash_integration_text.h"

namespace tivask::shell {

namespace {

// A folder that only this user can write to.
bool is_private_folder(const std::filesystem::path& dir) {
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::optional<std::filesystem::path> private_subfolder(const std::filesystem::path& base, const char* name) {
  if (!base.is_absolute()) return std::nullopt;
  const auto dir = base / name;
  std::error_code ec;
  if (!create_private_dirs(dir, ec) || !is_private_folder(dir)) return std::nullopt;
  return dir;
}

// The current content of a regular file (links are not followed), or none.
std::optional<std::string> read_regular_file(const std::filesystem::path& path, size_t limit) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> content;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) <= limit) {
    std::string bytes;
    char buffer[8192];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      if (n == 0) {
        content = std::move(bytes);
        break;
      }
      bytes.append(buffer, static_cast<size_t>(n));
      if (bytes.size() > limit) break;
    }
  }
  ::close(fd);
  return content;
}

}  // namespace

std::optional<std::filesystem::path> shell_integration_folder() {
  if (auto dir = private_subfolder(config_dir(), "shell-integration")) return dir;
  if (auto runtime = runtime_dir()) return private_subfolder(*runtime, "mirvol-shell-integration");
  return std::nullopt;
}

std::optional<std::filesystem::path> shell_integration_dir(std::string_view name) {
  auto dir = shell_integration_folder();
  if (!dir) return std::nullopt;
  return *dir / std::string(name);
}

bool write_file_if_changed(const std::filesystem::path& path, std::string_view bytes) {
  if (auto current = read_regular_file(path, bytes.size()); current && *current == bytes) return true;
  return write_atomic(path, bytes).has_value();
}

std::optional<std::filesystem::path> shell_integration_bashrc_path() {
  auto path = shell_integration_dir("mirvol_bashrc");
  if (!path || !write_file_if_changed(*path, bashrc_text())) return std::nullopt;
  return path;
}

}  // namespace tivask::shell
