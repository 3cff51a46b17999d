#pragma once
// Legacy YAML configuration into the same tree as TOML.

#include <toml++/toml.h>

#include <expected>
#include <functional>
#include <string>
#include <string_view>

namespace tivask::config {

struct YamlConversionError {
  enum class Stage { Parse, Convert } stage;  // YAML syntax, or a tree TOML cannot hold
  std::string message;
};

// Called with the key of every mapping entry removed because it was null or
// became empty.
using PrunedKeyReport = std::function<void(std::string_view key)>;

// Parses YAML, prunes nulls and empty containers, and converts the rest. A
// null or empty root is an empty table; any other non-mapping root fails.
std::expected<toml::table, YamlConversionError> yaml_to_toml(std::string_view text,
                                                             const PrunedKeyReport& on_pruned = {});

}  // namespace tivask::config
