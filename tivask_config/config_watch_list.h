#pragma once
// The files whose change should reload the configuration: the modules a Lua
// script loaded and the paths it asked to watch, in recording order.

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <vector>

#include "base/error.h"

namespace tivask::config {

inline constexpr std::size_t kConfigWatchListLimit = 1024;

// Shared between the module loader (which records) and the configuration
// loader (which takes a snapshot); no duplicates.
class ConfigWatchList {
 public:
  // Appends `path` unless present; fails with "configuration watch list
  // exceeds 1024 paths" when full (`fail_when_full_even_if_present` makes a
  // present path fail too).
  Status add(const std::filesystem::path& path, bool fail_when_full_even_if_present);
  // A copy in recording order.
  std::vector<std::filesystem::path> snapshot() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::filesystem::path> paths_;
};

}  // namespace tivask::config
