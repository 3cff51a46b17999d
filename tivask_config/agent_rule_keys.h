#pragma once
// Key names of agent detection manifests, their rules and the gates merged
// into rules.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/error.h"

namespace tivask::config {

inline constexpr std::string_view kManifestKeys[] = {"id", "aliases", "identity", "shared_rule_region", "rules"};
inline constexpr std::string_view kRuleOwnKeys[] = {"id", "state", "priority", "region"};
inline constexpr std::string_view kGateKeys[] = {"contains", "regex", "line_regex", "all", "any", "not"};
inline constexpr std::string_view kDefaultRuleRegion = "whole_recent";

Result<std::size_t> manifest_key(std::string_view key);

// Index into kRuleOwnKeys, or none: the key belongs to the rule's gate.
std::optional<std::size_t> rule_own_key(std::string_view key);

Result<std::size_t> gate_key(std::string_view key);
// A gate field given by position: 0..5, else "invalid value: integer `i`,
// expected field index 0 <= i < 6".
Result<std::size_t> gate_key_index(std::uint64_t index);

}  // namespace tivask::config
