#include "tivask_terminal/selection/selection_range.h"

#include <algorithm>
#include <utility>

#include "tivask_terminal/search/bracket_match.h"
#include "tivask_terminal/search/grid_walk.h"
#include "tivask_terminal/search/logical_line.h"
#include "tivask_terminal/search/word_bounds.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

bool SelectionRange::contains(Point p) const {
  if (p.line < start.line || p.line > end.line) return false;
  if ((p.line == start.line || is_block) && p.column < start.column) return false;
  if ((p.line == end.line || is_block) && p.column > end.column) return false;
  return true;
}

bool SelectionRange::contains_cell(const Cell& cell, Point p, Point cursor, CursorShape cursor_shape) const {
  if (cursor_shape == CursorShape::Block && cursor == p) {
    const bool corner = p == start || p == end ||
                        (is_block && (p == Point(start.line, end.column) || p == Point(end.line, start.column)));
    if (corner) return false;
  }
  if (contains(p)) return true;
  return cell.has(CellFlags::WIDE_CHAR) && contains(Point(p.line, p.column + 1u));
}

namespace {

Point cell_before(const Grid& grid, Point p) {
  if (p.column.value > 0) return Point(p.line, p.column - 1u);
  return Point(p.line - 1, grid.last_column());
}

Point cell_after(const Grid& grid, Point p) {
  if (p.column < grid.last_column()) return Point(p.line, p.column + 1u);
  return Point(p.line + 1, Column(0));
}

}  // namespace

std::optional<SelectionRange> selection_to_range(const Selection& selection, const Term& term) {
  const Grid& grid = term.grid();
  SelectionAnchor start = selection.start;
  SelectionAnchor end = selection.end;
  if (end.point < start.point) std::swap(start, end);
  if (end.point.line < grid.topmost_line()) return std::nullopt;
  start.point = clamp_to_grid(grid, start.point);
  end.point = clamp_to_grid(grid, end.point);

  switch (selection.kind) {
    case SelectionKind::Simple: {
      if (selection.is_empty()) return std::nullopt;
      if (end.side == Side::Left && start.point != end.point) end.point = cell_before(grid, end.point);
      if (start.side == Side::Right && start.point != end.point) start.point = cell_after(grid, start.point);
      return SelectionRange{start.point, end.point, false};
    }
    case SelectionKind::Block: {
      if (selection.is_empty()) return std::nullopt;
      if (start.point.column > end.point.column) {
        std::swap(start.point.column, end.point.column);
        std::swap(start.side, end.side);
      }
      if (end.side == Side::Left && start.point != end.point && end.point.column.value > 0) end.point.column -= 1;
      if (start.side == Side::Right && start.point != end.point) start.point.column += 1;
      return SelectionRange{start.point, end.point, true};
    }
    case SelectionKind::Semantic: {
      if (start.point == end.point) {
        if (const std::optional<Point> partner = bracket_match(grid, start.point)) {
          return SelectionRange{std::min(start.point, *partner), std::max(start.point, *partner), false};
        }
      }
      const WordSeparators separators(term.config().semantic_escape_chars);
      return SelectionRange{word_start(grid, separators, start.point), word_end(grid, separators, end.point), false};
    }
    case SelectionKind::Lines: {
      Line first = start.point.line;
      while (first > grid.topmost_line() && row_wraps(grid, first - 1)) first -= 1;
      Line last = end.point.line;
      while (last < grid.bottommost_line() && row_wraps(grid, last)) last += 1;
      return SelectionRange{Point(first, Column(0)), Point(last, grid.last_column()), false};
    }
  }
  return std::nullopt;
}

}  // namespace tivask::terminal
