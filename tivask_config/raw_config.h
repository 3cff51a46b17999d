#pragma once
// The raw fields laid over the theme and settings: read strictly and quietly
// (unknown keys skipped, the first bad value fails the whole read, nothing
// reported), colours kept as unparsed text.

#include <toml++/toml.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"

namespace tivask::config {

struct RawDelta {
  std::int8_t x = 0, y = 0;
  bool operator==(const RawDelta&) const = default;
};

struct RawFontDesc {
  std::optional<std::string> family;
  bool operator==(const RawFontDesc&) const = default;
};

struct RawFont {
  std::optional<RawFontDesc> normal, bold, italic, bold_italic;
  std::optional<float> size;
  std::optional<RawDelta> offset;
  bool operator==(const RawFont&) const = default;
};

struct RawPrimary {
  std::optional<std::string> foreground, background, bright_foreground, dim_foreground;
  bool operator==(const RawPrimary&) const = default;
};

struct RawCellColors {
  std::optional<std::string> foreground, background;
  bool operator==(const RawCellColors&) const = default;
};

struct RawAnsi8 {
  std::optional<std::string> black, red, green, yellow, blue, magenta, cyan, white;
  bool operator==(const RawAnsi8&) const = default;
};

struct RawIndexed {
  std::optional<std::uint16_t> index;
  std::optional<std::string> color;
  bool operator==(const RawIndexed&) const = default;
};

struct RawColors {
  std::optional<RawPrimary> primary;
  std::optional<RawCellColors> cursor, selection;
  std::optional<RawAnsi8> normal, bright, dim;
  std::optional<std::vector<RawIndexed>> indexed_colors;
  bool operator==(const RawColors&) const = default;
};

struct RawMouse {
  std::optional<bool> focus_follows_mouse;
  bool operator==(const RawMouse&) const = default;
};

struct RawConfig {
  RawFont font;
  RawColors colors;
  RawMouse mouse;
  bool operator==(const RawConfig&) const = default;
};

Result<RawConfig> deserialize_config_root(const toml::node& document);

// "#rrggbb" or "0xrrggbb" as a colour; any other text gives none.
std::optional<std::uint32_t> parse_hex_color(std::string_view text);

}  // namespace tivask::config
