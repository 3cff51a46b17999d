#include "tivask_terminal/search/word_bounds.h"

#include <algorithm>

#include "tivask_terminal/search/code_points.h"
#include "tivask_terminal/search/logical_line.h"

namespace tivask::terminal {

WordSeparators::WordSeparators(std::string_view utf8) : chars_(code_points(utf8)) {}

namespace {

bool ends_word(const Cell& cell, const WordSeparators& separators) {
  return !cell.is_wide_spacer() && separators.contains(cell.c);
}

}  // namespace

Point word_start(const Grid& grid, const WordSeparators& separators, Point p) {
  p.line = std::max(p.line, grid.topmost_line());
  Point here = p;
  while (true) {
    Point before;
    if (here.column.value == 0) {
      if (here.line == grid.topmost_line() || !row_wraps(grid, here.line - 1)) return here;
      before = Point(here.line - 1, grid.last_column());
    } else {
      before = Point(here.line, here.column - 1u);
    }
    if (ends_word(grid.cell(before), separators)) {
      GridIterator iter(grid, before);
      while (const Cell* cell = iter.next())
        if (!cell->is_wide_spacer()) return iter.point();
      return before;
    }
    here = before;
  }
}

Point word_end(const Grid& grid, const WordSeparators& separators, Point p) {
  p.line = std::max(p.line, grid.topmost_line());
  if (p.column == grid.last_column() && !row_wraps(grid, p.line)) return p;
  GridIterator iter(grid, p);
  Point visited = p;
  while (const Cell* cell = iter.next()) {
    if (ends_word(*cell, separators)) return visited;
    const Point here = iter.point();
    if (here.column == grid.last_column() && !row_wraps(grid, here.line)) return here;
    visited = here;
  }
  return visited;
}

}  // namespace tivask::terminal
