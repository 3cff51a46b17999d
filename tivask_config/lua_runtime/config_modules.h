#pragma once
// Modules of a Lua configuration: how `require` names map to files inside the
// configuration directory, and the limits on what they may read.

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

}  // namespace tivask
