#include "tivask_settings/cell_color.h"

namespace tivask::settings {

std::optional<CellColor> parse_cell_color_text(std::string_view text) {
  if (text == "CellForeground") return CellForeground{};
  if (text == "CellBackground") return CellBackground{};
  if (const auto rgb = parse_rgb_text(text)) return *rgb;
  return std::nullopt;
}

}  // namespace tivask::settings
