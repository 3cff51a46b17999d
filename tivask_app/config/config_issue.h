#pragma once
// A finding of a lenient configuration reading, until the engine
// configuration's diagnostics collector takes them: the key it concerns and
// the full message.

#include <string>
#include <vector>

namespace tivask::config {

struct ConfigIssue {
  enum class Kind { field_error, unused_key };
  Kind kind = Kind::field_error;
  std::string key;
  std::string message;  // "Config error: bindings: …", "Unused config key: foo"
  friend bool operator==(const ConfigIssue&, const ConfigIssue&) = default;
};

using ConfigIssues = std::vector<ConfigIssue>;

}  // namespace tivask::config
