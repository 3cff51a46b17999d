#include "tivask_terminal/search/bracket_match.h"

#include <array>
#include <utility>

namespace tivask::terminal {

std::optional<Point> bracket_match(const Grid& grid, Point p) {
  static constexpr std::array<std::pair<char32_t, char32_t>, 4> kPairs{
      {{U'(', U')'}, {U'[', U']'}, {U'{', U'}'}, {U'<', U'>'}}};
  const char32_t c = grid.cell(p).c;
  char32_t partner = 0;
  bool forward = true;
  for (const auto& [open, close] : kPairs) {
    if (c == open) partner = close;
    if (c == close) {
      partner = open;
      forward = false;
    }
  }
  if (partner == 0) return std::nullopt;

  GridIterator iter(grid, p);
  int depth = 0;
  while (const Cell* cell = forward ? iter.next() : iter.prev()) {
    if (cell->c == c) {
      ++depth;
    } else if (cell->c == partner) {
      if (depth == 0) return iter.point();
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace tivask::terminal
