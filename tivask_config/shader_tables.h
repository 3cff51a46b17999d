#pragma once
// The `shaders` section: read strictly (the first problem rejects the whole
// value), then validated.

#include <toml++/toml.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace tivask::config {

struct ShaderBackground {
  bool enabled = false;
  std::optional<std::string> preset;
  std::optional<std::string> path;
  std::optional<float> speed;
  std::optional<std::uint16_t> frame_rate;
  std::optional<float> parameter;
  bool operator==(const ShaderBackground&) const = default;
};

struct ShaderTerminal {
  bool enabled = false;
  std::vector<std::string> paths;
  std::optional<std::string> animation;
  std::optional<float> speed;
  std::optional<std::uint16_t> frame_rate;
  std::optional<std::array<float, 4>> parameters;
  bool operator==(const ShaderTerminal&) const = default;
};

struct ShaderTables {
  std::optional<ShaderBackground> background;
  std::optional<ShaderTerminal> terminal;
  bool operator==(const ShaderTables&) const = default;
};

inline constexpr std::size_t kMaxEffectSources = 8;

// Effect paths are stored one per line in the settings file, so they must
// survive that format unchanged: not empty, not padded with white space, no
// control character.
Status check_effect_path(std::string_view path);

// The strict read alone.
Result<ShaderTables> read_shader_tables(const toml::node& value);
// The strict read, then the range and combination checks.
Result<ShaderTables> validate_shader_tables(const toml::node& value);

}  // namespace tivask::config
