#pragma once
// The `cursor` section of the engine configuration: style, vi-mode style,
// hollow-when-unfocused, thickness and blinking. Read leniently.

#include <toml++/toml.h>

#include <cstdint>
#include <optional>

#include "base/error.h"
#include "tivask_config/setting_enums.h"

namespace tivask::config {

struct CursorSection {
  ConfigCursorStyle style;
  std::optional<ConfigCursorStyle> vi_mode_style;
  bool unfocused_hollow = true;
  float thickness = 0.15f;  // a fraction of the cell, 0 to 1
  std::uint64_t blink_interval = 750;  // milliseconds
  std::uint8_t blink_timeout = 0;
  bool operator==(const CursorSection&) const = default;
};

// Fails only when the value is not a table.
Result<CursorSection> read_cursor_section(const toml::node& value);

}  // namespace tivask::config
