#pragma once
// What the renderer paints in one frame: which rows and columns, the cursor
// and its shape, the selection, colours and modes. Built once per frame under
// the terminal lock; it borrows the terminal and must not outlive the lock.

#include <array>
#include <cstddef>
#include <optional>

#include "tivask_terminal/grid/grid.h"
#include "tivask_terminal/selection/selection_range.h"
#include "tivask_terminal/term/term_config.h"
#include "tivask_terminal/term/term_mode.h"

namespace tivask::terminal {

class Term;

struct RenderableCursor {
  Point point;
  CursorShape shape = CursorShape::Block;
};

// The cells of the view in reading order, up to the column limit of each row.
class RenderableCells {
 public:
  RenderableCells(const Grid& grid, Line top_line, Line end_line, Column column_limit)
      : grid_(&grid), point_(top_line - 1, column_limit), end_(end_line, column_limit), limit_(column_limit) {}

  // The next cell and its point, or nothing after the last one.
  const Cell* next() {
    if (!(point_ < end_)) return nullptr;
    point_ = point_.column >= limit_ ? Point(point_.line + 1, Column(0)) : Point(point_.line, point_.column + 1u);
    return &grid_->cell(point_);
  }
  Point point() const { return point_; }

 private:
  const Grid* grid_;
  Point point_;
  Point end_;
  Column limit_;
};

struct RenderableContent {
  const Grid* grid = nullptr;
  Column column_limit;
  Line top_line;
  Line end_line;
  std::size_t display_offset = 0;
  const std::array<std::optional<Rgb>, named_color::Count>* colors = nullptr;
  RenderableCursor cursor;
  std::optional<SelectionRange> selection;
  TermMode mode = TermMode::NONE;

  RenderableCells cells() const { return RenderableCells(*grid, top_line, end_line, column_limit); }
};

// The snapshot for a view of `rows` by `columns`, which may differ from the
// grid's size.
RenderableContent renderable_content(const Term& term, std::size_t rows, std::size_t columns);

}  // namespace tivask::terminal
