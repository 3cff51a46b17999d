#include "tivask_config/agent_rule_keys.h"

#include <fmt/format.h>

#include "tivask_config/record_key.h"

namespace tivask::config {

Result<std::size_t> manifest_key(std::string_view key) { return record_key_index(key, kManifestKeys); }

std::optional<std::size_t> rule_own_key(std::string_view key) {
  for (std::size_t i = 0; i < std::size(kRuleOwnKeys); ++i)
    if (kRuleOwnKeys[i] == key) return i;
  return std::nullopt;
}

Result<std::size_t> gate_key(std::string_view key) { return record_key_index(key, kGateKeys); }

Result<std::size_t> gate_key_index(std::uint64_t index) {
  if (index < std::size(kGateKeys)) return static_cast<std::size_t>(index);
  return fail(read_error(fmt::format("invalid value: integer `{}`, expected field index 0 <= i < 6", index)));
}

}  // namespace tivask::config
