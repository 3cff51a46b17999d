#pragma once
// A new file written beside its target, to be renamed over it in one step.

#include <filesystem>
#include <string_view>

#include "base/error.h"

namespace tivask::config {

struct TempWriteError {
  enum class Stage { Create, Write } stage;  // creating the file, or writing and flushing it
  Error error;
};

// Creates ".tmp" followed by six random letters and digits in `dir`
// exclusively (mode 0600), writes `bytes` and flushes them to disk. On a
// write failure the file is removed again.
std::expected<std::filesystem::path, TempWriteError> write_temp_sibling(const std::filesystem::path& dir,
                                                                         std::string_view bytes);

// Writes and flushes `bytes` to an open descriptor, retrying interrupted writes.
Status write_all_and_sync(int fd, std::string_view bytes);

}  // namespace tivask::config
