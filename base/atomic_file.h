#pragma once
// Whole-file persistence: a reader, another window or a crash sees either the
// complete old content or the complete new content, never a mixture.

#include <filesystem>
#include <string_view>

#include "base/error.h"

namespace tivask {

// Writes `bytes` to a new temporary sibling of `path`, flushes it to disk and
// renames it over `path`. The parent folders are created (mode 0700) and the
// new file is mode 0600. On failure the target is unchanged and the temporary
// file is removed.
Status write_atomic(const std::filesystem::path& path, std::string_view bytes);

// Like write_atomic, but only creates: when `path` exists already the call
// succeeds and leaves it as it was.
Status write_atomic_new(const std::filesystem::path& path, std::string_view bytes);

// ".<name>.tivask-tmp-<pid>-<counter>": the temporary sibling's name for the
// next write_atomic call of this process (takes a counter value).
std::string next_temp_name(const std::filesystem::path& target);

// Renames `from` to `to` without replacing an existing `to` (fails with
// already_exists then).
Status rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace tivask
