#include "tivask_terminal/grid/grid.h"

#include <algorithm>

namespace tivask::terminal {

Grid::Grid(std::size_t lines, std::size_t columns, std::size_t max_scroll_limit)
    : raw(lines, columns), columns_(columns), lines_(lines), max_scroll_limit_(max_scroll_limit) {}

void Grid::increase_scroll_limit(std::size_t count) {
  const std::size_t history = history_size();
  const std::size_t room = max_scroll_limit_ > history ? max_scroll_limit_ - history : 0;
  if (count > room) dropped_lines_ += count - room;
  const std::size_t grow = std::min(room, count);
  if (grow > 0) raw.initialize(grow, columns_);
}

void Grid::scroll_up(LineRange region, std::size_t positions) {
  const std::size_t length = static_cast<std::size_t>(std::max(region.length(), 0));
  if (region.start.value != 0 && positions >= length) {
    for (Line l = region.start; l < region.end; l += 1) raw[l].reset(cursor.templ);
    return;
  }
  const int32_t n = static_cast<int32_t>(positions);
  if (region.start.value == 0) {
    // A scrolled-back view keeps showing the same text. Only rows that enter
    // the history move it, and it never points above the history.
    increase_scroll_limit(positions);
    if (display_offset_ != 0) display_offset_ = std::min(display_offset_ + positions, history_size());
    raw.rotate(-static_cast<int64_t>(positions));
    // Fixed rows below the region go back in place.
    for (int32_t i = static_cast<int32_t>(lines_); i > region.end.value; --i) raw.swap(Line(i - 1), Line(i - 1 - n));
    for (int32_t i = region.end.value - n; i < region.end.value; ++i) raw[Line(i)].reset(cursor.templ);
  } else {
    for (int32_t i = region.start.value; i < region.end.value - n; ++i) raw.swap(Line(i), Line(i + n));
    for (int32_t i = region.end.value - n; i < region.end.value; ++i) raw[Line(i)].reset(cursor.templ);
  }
}

void Grid::scroll_down(LineRange region, std::size_t positions) {
  const std::size_t length = static_cast<std::size_t>(std::max(region.length(), 0));
  if (positions >= length) {
    for (Line l = region.start; l < region.end; l += 1) raw[l].reset(cursor.templ);
    return;
  }
  const int32_t n = static_cast<int32_t>(positions);
  if (max_scroll_limit_ > 0) {
    for (int32_t i = region.end.value - 1; i >= region.start.value + n; --i) raw.swap(Line(i), Line(i - n));
    for (int32_t i = region.start.value; i < region.start.value + n; ++i) raw[Line(i)].reset(cursor.templ);
  } else {
    for (int32_t i = region.end.value; i < static_cast<int32_t>(lines_); ++i) raw.swap(Line(i), Line(i - n));
    raw.rotate(n);
    for (int32_t i = 0; i < n; ++i) raw[Line(i)].reset(cursor.templ);
    for (int32_t i = 0; i < region.start.value; ++i) raw.swap(Line(i), Line(i + n));
  }
}

void Grid::clear_history() {
  const std::size_t history = history_size();
  dropped_lines_ += history;
  raw.shrink_lines(history);
  display_offset_ = 0;
}

void Grid::reset() {
  clear_history();
  saved_cursor = Cursor{};
  cursor = Cursor{};
  display_offset_ = 0;
  for (int32_t l = topmost_line().value; l < static_cast<int32_t>(lines_); ++l) raw[Line(l)].reset(cursor.templ);
}

void Grid::reset_screen() {
  for (int32_t l = 0; l < static_cast<int32_t>(lines_); ++l) raw[Line(l)].reset(cursor.templ);
}

Point Grid::clamp_to_boundary(int64_t line, int64_t column, Boundary boundary) const {
  const int64_t last_col = static_cast<int64_t>(columns_) - 1;
  column = std::min(column, last_col);
  const int64_t top = topmost_line().value;
  const int64_t bottom = bottommost_line().value;
  switch (boundary) {
    case Boundary::Grid:
      if (line < top) return Point(Line(static_cast<int32_t>(top)), Column(0));
      if (line > bottom) return Point(Line(static_cast<int32_t>(bottom)), last_column());
      break;
    case Boundary::Cursor:
      if (line < 0) return Point(Line(0), Column(0));
      if (line > bottom) return Point(Line(static_cast<int32_t>(bottom)), last_column());
      break;
    case Boundary::None: {
      const int64_t total = static_cast<int64_t>(raw.len());
      const int64_t lines = static_cast<int64_t>(lines_);
      if (line >= lines) {
        line = top + (line - lines) % total;
      } else {
        line = bottom + (line - lines + 1) % total;
      }
      break;
    }
  }
  return Point(Line(static_cast<int32_t>(line)), Column(static_cast<uint32_t>(column)));
}

Point Grid::point_add(Point p, Boundary boundary, std::size_t n) const {
  const int64_t cols = static_cast<int64_t>(columns_);
  const int64_t sum = static_cast<int64_t>(p.column.value) + static_cast<int64_t>(n);
  return clamp_to_boundary(p.line.value + sum / cols, sum % cols, boundary);
}

Point Grid::point_sub(Point p, Boundary boundary, std::size_t n) const {
  const int64_t cols = static_cast<int64_t>(columns_);
  const int64_t col = p.column.value;
  const int64_t nn = static_cast<int64_t>(n);
  const int64_t line = p.line.value - (nn + cols - 1 - col) / cols;
  const int64_t column = (cols + col - nn % cols) % cols;
  return clamp_to_boundary(line, column, boundary);
}

const Cell* GridIterator::next() {
  if (!(point_ < end_)) return nullptr;
  if (point_.column.value + 1 >= grid_->columns()) {
    point_ = Point(point_.line + 1, Column(0));
  } else {
    point_.column += 1;
  }
  return &grid_->cell(point_);
}

const Cell* GridIterator::prev() {
  const Point top(grid_->topmost_line(), Column(0));
  if (!(top < point_)) return nullptr;
  if (point_.column.value == 0) {
    point_ = Point(point_.line - 1, grid_->last_column());
  } else {
    point_.column -= 1;
  }
  return &grid_->cell(point_);
}

}  // namespace tivask::terminal
