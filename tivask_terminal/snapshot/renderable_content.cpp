#include "tivask_terminal/snapshot/renderable_content.h"

#include <algorithm>

#include "tivask_terminal/snapshot/viewport_top_line.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

namespace {

RenderableCursor cursor_of(const Term& term) {
  const Grid& grid = term.grid();
  const TermConfig& config = term.config();
  RenderableCursor cursor;
  Point p;
  if (any(term.mode(), TermMode::VI)) {
    p = term.vi_mode_cursor();
    if (p.line < grid.topmost_line()) {
      p = Point(grid.topmost_line(), Column(0));
    } else if (p.line > grid.bottommost_line()) {
      p = Point(grid.bottommost_line(), grid.last_column());
    } else {
      p.column = std::min(p.column, grid.last_column());
    }
    cursor.shape = config.vi_mode_cursor_style.value_or(term.cursor_style().value_or(config.default_cursor_style)).shape;
  } else {
    p = grid.cursor.point;
    if (p.line.value < 0) {
      p = Point(Line(0), Column(0));
    } else if (p.line > grid.bottommost_line()) {
      p = Point(grid.bottommost_line(), grid.last_column());
    } else {
      p.column = std::min(p.column, grid.last_column());
    }
    cursor.shape = any(term.mode(), TermMode::SHOW_CURSOR)
                       ? term.cursor_style().value_or(config.default_cursor_style).shape
                       : CursorShape::Hidden;
  }
  if (p.column.value > 0 && grid.cell(p).has(CellFlags::WIDE_SPACER)) p.column -= 1;
  cursor.point = p;
  return cursor;
}

}  // namespace

RenderableContent renderable_content(const Term& term, std::size_t rows, std::size_t columns) {
  const Grid& grid = term.grid();
  RenderableContent content;
  content.grid = &grid;
  content.top_line = viewport_top_line(term, rows);
  const int32_t below = grid.bottommost_line().value - content.top_line.value + 1;
  const int32_t shown = std::max(1, std::min(static_cast<int32_t>(rows), below));
  content.end_line = content.top_line + (shown - 1);
  content.column_limit = Column(static_cast<uint32_t>(std::max<std::size_t>(1, std::min(grid.columns(), columns)) - 1));
  content.display_offset = grid.display_offset();
  content.colors = &term.colors();
  content.cursor = cursor_of(term);
  if (term.selection()) content.selection = selection_to_range(*term.selection(), term);
  content.mode = term.mode();
  return content;
}

}  // namespace tivask::terminal
