#pragma once
// Modules of a Lua configuration: how `require` names map to files inside the
// configuration directory, and the bounded reader of configuration sources.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace tivask {

inline constexpr std::size_t kConfigModuleLimit = 262144;     // one module file
inline constexpr std::size_t kConfigSourceLimit = 1048576;    // the configuration file itself
inline constexpr std::uint64_t kConfigModulesTotal = 4194304; // all modules of one load
inline constexpr std::size_t kConfigWatchListLimit = 1024;

// The files whose change should reload the configuration; no duplicates.
class ConfigWatchList {
 public:
  // Appends `path` unless present; fails with "configuration watch list
  // exceeds 1024 paths" when full (`fail_when_full_even_if_present` makes a
  // present path fail too).
  Status add(const std::filesystem::path& path, bool fail_when_full_even_if_present);
  std::vector<std::filesystem::path> snapshot() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::filesystem::path> paths_;
};

// Bytes read by all modules of one load; only grows.
class ConfigModuleBytes {
 public:
  // Adds `bytes`; fails with "configuration modules exceed 4 MiB" once the
  // total passes the limit (the total keeps the addition).
  Status add(std::uint64_t bytes);

 private:
  std::mutex mutex_;
  std::uint64_t total_ = 0;
};

// Maps a module name to its file under `root` (canonical).
Result<std::filesystem::path> resolve_config_module(const std::filesystem::path& root, std::string_view name);

// Reads a regular file of at most `limit` bytes as UTF-8 text.
Result<std::string> read_config_source(const std::filesystem::path& path, std::size_t limit);

// Removes a leading UTF-8 byte order mark.
std::string_view strip_bom(std::string_view text);

}  // namespace tivask
