#pragma once
// Box-drawing, block, shade, quadrant, sextant, Braille and powerline
// characters drawn as shapes on the device-pixel grid, so that strokes of
// neighbouring cells meet exactly whatever font is configured. Pure functions.

#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace tivask::terminal::boxdraw {

struct Rect {
  float coverage = 1.0f;  // fraction of the glyph colour's opacity
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

struct Polygon {
  std::vector<std::pair<float, float>> points;  // closed outline, filled whole
  bool operator==(const Polygon&) const = default;
};

struct Circle {
  float radius = 0, cx = 0, cy = 0;
  bool operator==(const Circle&) const = default;
};

using BoxShape = std::variant<Rect, Polygon, Circle>;

// Whether `draw` handles the character instead of the font.
bool is_builtin(char32_t c);

// Shapes in logical pixels relative to the cell's top-left corner (y down);
// none exactly when `is_builtin` is false.
std::optional<std::vector<BoxShape>> draw(char32_t c, float cell_width, float cell_height, float scale);

}  // namespace tivask::terminal::boxdraw
