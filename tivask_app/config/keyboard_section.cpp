#include "tivask_app/config/keyboard_section.h"

#include <fmt/format.h>

#include <algorithm>

#include "tivask_app/config/binding_list.h"
#include "tivask_app/config/default_bindings.h"
#include "tivask_config/value_reader.h"

namespace tivask::config {

Result<std::vector<KeyBinding>> read_keyboard_section(const toml::node& value, ConfigIssues& issues) {
  const auto* table = value.as_table();
  if (!table) return fail(invalid_type(value, "a mapping"));
  std::vector<KeyBinding> bindings = default_key_bindings();
  std::vector<std::string> unused;
  for (const auto& [key, member] : *table) {
    if (key.str() != "bindings") {
      unused.emplace_back(key.str());
      continue;
    }
    auto merged = read_key_binding_list(member, bindings);
    if (!merged) {
      issues.push_back({ConfigIssue::Kind::field_error, "bindings",
                        fmt::format("Config error: bindings: {}", merged.error().what())});
      continue;
    }
    bindings = std::move(merged->bindings);
  }
  std::sort(unused.begin(), unused.end());
  for (auto& key : unused) {
    issues.push_back({ConfigIssue::Kind::unused_key, key, fmt::format("Unused config key: {}", key)});
  }
  return bindings;
}

}  // namespace tivask::config
