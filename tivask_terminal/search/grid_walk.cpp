#include "tivask_terminal/search/grid_walk.h"

#include <algorithm>

namespace tivask::terminal {

Point expand_wide(const Grid& grid, Point p, Direction direction) {
  const Cell& cell = grid.cell(p);
  if (direction == Direction::Right) {
    if (cell.has(CellFlags::LEADING_WIDE_SPACER) && p.line < grid.bottommost_line())
      return Point(p.line + 1, Column(std::min<uint32_t>(1, grid.last_column().value)));
    if (cell.has(CellFlags::WIDE_CHAR)) return Point(p.line, std::min(p.column + 1u, grid.last_column()));
    return p;
  }
  Point result = p;
  if (cell.has(CellFlags::WIDE_SPACER) && p.column.value > 0) result.column -= 1;
  if (!grid.cell(result).has(CellFlags::WIDE_CHAR)) return p;
  if (result.column.value == 0 && result.line > grid.topmost_line()) {
    const Point before(result.line - 1, grid.last_column());
    if (grid.cell(before).has(CellFlags::LEADING_WIDE_SPACER)) return before;
  }
  return result;
}

Point step_around(const Grid& grid, Point p, Direction direction) {
  if (direction == Direction::Right) {
    if (p.column < grid.last_column()) return Point(p.line, p.column + 1u);
    const Line next = p.line + 1;
    return Point(next > grid.bottommost_line() ? grid.topmost_line() : next, Column(0));
  }
  if (p.column.value > 0) return Point(p.line, p.column - 1u);
  const Line prev = p.line - 1;
  return Point(prev < grid.topmost_line() ? grid.bottommost_line() : prev, grid.last_column());
}

Point clamp_to_grid(const Grid& grid, Point p) {
  if (p.line < grid.topmost_line()) return Point(grid.topmost_line(), Column(0));
  if (p.line > grid.bottommost_line()) return Point(grid.bottommost_line(), grid.last_column());
  return Point(p.line, std::min(p.column, grid.last_column()));
}

}  // namespace tivask::terminal
