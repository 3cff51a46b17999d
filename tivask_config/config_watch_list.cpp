#include "tivask_config/config_watch_list.h"

#include <algorithm>

namespace tivask::config {

Status ConfigWatchList::add(const std::filesystem::path& path, bool fail_when_full_even_if_present) {
  std::lock_guard lock(mutex_);
  const bool present = std::find(paths_.begin(), paths_.end(), path) != paths_.end();
  if (present && !fail_when_full_even_if_present) return {};
  if (paths_.size() >= kConfigWatchListLimit) return fail(Error::other("configuration watch list exceeds 1024 paths"));
  if (!present) paths_.push_back(path);
  return {};
}

std::vector<std::filesystem::path> ConfigWatchList::snapshot() const {
  std::lock_guard lock(mutex_);
  return paths_;
}

}  // namespace tivask::config
