#pragma once
// Quick-launch profiles (`profiles`): a strict list; one bad profile rejects it.

#include <toml++/toml.h>

#include <optional>
#include <string>
#include <vector>

#include "base/error.h"

namespace tivask::config {

struct Profile {
  std::string name;
  std::string command;
  std::vector<std::string> args;
  std::optional<std::string> cwd;
  std::optional<std::string> shell_id;
  std::optional<std::string> terminal_profile_id;
  bool operator==(const Profile&) const = default;
};

Result<Profile> read_profile(const toml::node& value);
Result<std::vector<Profile>> read_profile_list(const toml::node& value);

}  // namespace tivask::config
