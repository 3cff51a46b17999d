#pragma once
// The `bell` section of the engine configuration, read leniently.

#include <toml++/toml.h>

#include <cstdint>
#include <optional>

#include "base/error.h"
#include "tivask_config/color_value.h"
#include "tivask_config/program.h"
#include "tivask_config/setting_enums.h"

namespace tivask::config {

struct BellSection {
  BellEasing animation = BellEasing::Linear;
  std::uint16_t duration = 0;
  RgbColor color{0xff, 0xff, 0xff};
  std::optional<Program> command;
  bool audible = true;
  bool operator==(const BellSection&) const = default;
};

Result<BellSection> read_bell_section(const toml::node& value);

}  // namespace tivask::config
