#pragma once
// A long-running terminal would hand every new shell the environment it
// inherited at start-up. The refresh rebuilds a pane's environment the way a
// fresh login does: the system file /etc/environment, then the user's
// environment.d files, over the program's own start-up environment, with the
// pane's own variables on top.

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace tivask::platform {

using EnvMap = std::map<std::string, std::string>;

struct EnvAssignment {
  std::string name;
  std::string value;  // as written; environment.d values are expanded later
  bool operator==(const EnvAssignment&) const = default;
};

// /etc/environment: NAME=value lines, "#" comments, an optional "export "
// prefix, one pair of surrounding quotes removed; no expansion.
std::vector<EnvAssignment> parse_etc_environment(std::string_view text);

// environment.d lines: NAME=value, "#" comments, surrounding quotes removed.
std::vector<EnvAssignment> parse_environment_d(std::string_view text);

// Expands $NAME, ${NAME}, ${NAME:-default} and ${NAME:+alternative};
// "\$" is a literal dollar. `lookup` gives none for an unset name, which
// expands to nothing.
std::string expand_environment_value(std::string_view value,
                                     const std::function<std::optional<std::string>(std::string_view)>& lookup);

struct EnvironmentSources {
  std::filesystem::path system_file;           // /etc/environment
  std::filesystem::path user_directory;        // ~/.config/environment.d; empty: none
};

// The sources of the current user.
EnvironmentSources default_environment_sources();

class EnvironmentRefresher {
 public:
  EnvironmentRefresher(EnvMap initial, EnvironmentSources sources);

  // The complete environment for a child: the start-up environment without
  // every variable the sources define now or defined at an earlier refresh
  // (a variable deleted from them does not come back from the stale
  // start-up copy), then the sources' values, then `pane_env`. A source that
  // exists but cannot be read is an error.
  Result<EnvMap> refresh(const EnvMap& pane_env);

 private:
  std::mutex lock_;
  EnvMap initial_;
  EnvironmentSources sources_;
  std::set<std::string> seen_;
};

// The process-wide refresher over the program's start-up environment
// (captured at the first call) and the default sources.
Result<EnvMap> refresh_environment(const EnvMap& pane_env);

}  // namespace tivask::platform
