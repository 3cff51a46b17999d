#pragma once
// Creating a file that must not exist yet: mode 0600, never following a link,
// flushed to disk before it counts as written.

#include <filesystem>
#include <string_view>

#include "base/error.h"

namespace tivask::settings {

// An open, newly created file; closed when destroyed.
class NewFile {
 public:
  // Fails with already_exists when `path` exists (a link included).
  static Result<NewFile> create(const std::filesystem::path& path);

  NewFile(NewFile&& other) noexcept;
  NewFile& operator=(NewFile&&) = delete;
  NewFile(const NewFile&) = delete;
  ~NewFile();

  Status write(std::string_view bytes);
  // Flushes to disk and closes.
  Status finish();

 private:
  explicit NewFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::filesystem::path path_;
};

// create + write + finish. A failure after creation leaves the partial file.
Status write_new_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tivask::settings
