#pragma once
// Colour values of the engine configuration and their readers.

#include <toml++/toml.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "base/error.h"

namespace tivask::config {

struct RgbColor {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const RgbColor&) const = default;
};

enum class CellColorKeyword : std::uint8_t { CellForeground, CellBackground };

// CellForeground, CellBackground, or an RGB colour.
struct CellColor {
  std::variant<CellColorKeyword, RgbColor> value;
  static CellColor foreground() { return {CellColorKeyword::CellForeground}; }
  static CellColor background() { return {CellColorKeyword::CellBackground}; }
  static CellColor rgb(RgbColor c) { return {c}; }
  bool operator==(const CellColor&) const = default;
};

// "#rrggbb" (7 characters) or "0xrrggbb" (8 characters), digits in either case.
std::optional<RgbColor> parse_rgb_text(std::string_view text);

// The record form alone: a table with integer `r`, `g`, `b` (0..255, other
// keys skipped) or an array of exactly three such integers.
Result<RgbColor> read_rgb_record(const toml::node& value);

// The record form, else "#rrggbb"/"0xrrggbb" text.
Result<RgbColor> read_rgb_color(const toml::node& value);

// Strings only: "CellForeground", "CellBackground" (exact) or RGB text.
Result<CellColor> read_cell_color(const toml::node& value);

}  // namespace tivask::config
