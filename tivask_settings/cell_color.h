#pragma once
// A colour of the engine configuration that may follow the cell it is drawn
// on: the cell's foreground, its background, or a fixed colour.

#include <optional>
#include <string_view>
#include <variant>

#include "tivask_settings/rgb_color.h"

namespace tivask::settings {

struct CellForeground {
  friend bool operator==(CellForeground, CellForeground) = default;
};
struct CellBackground {
  friend bool operator==(CellBackground, CellBackground) = default;
};

using CellColor = std::variant<CellForeground, CellBackground, RgbColor>;

// Exactly "CellForeground" or "CellBackground" (case-sensitive), else a colour
// read by parse_rgb_text; none for anything else.
std::optional<CellColor> parse_cell_color_text(std::string_view text);

}  // namespace tivask::settings
