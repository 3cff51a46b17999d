#pragma once
// A screen of cells with its history: storage, cursors, dimensions, the
// scroll position of the view and the history limit.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "tivask_terminal/grid/cell.h"
#include "tivask_terminal/grid/index.h"
#include "tivask_terminal/grid/row.h"
#include "tivask_terminal/grid/storage.h"

namespace tivask::terminal {

enum class Charset : uint8_t { Ascii = 0, DecSpecialGraphics = 1 };

struct Cursor {
  Point point;
  // Colours, flags and extras that every printed character copies.
  Cell templ;
  std::array<Charset, 4> charsets{};
  // A character was written in the last column; the next one wraps first.
  bool pending_wrap = false;
};

// Screen lines [start, end).
struct LineRange {
  Line start;
  Line end;
  int32_t length() const { return end.value - start.value; }
};

class Grid {
 public:
  Grid(std::size_t lines, std::size_t columns, std::size_t max_scroll_limit);

  Row& row(Line line) { return raw[line]; }
  const Row& row(Line line) const { return raw[line]; }
  Cell& cell(Point p) { return raw[p.line][p.column]; }
  const Cell& cell(Point p) const { return raw[p.line][p.column]; }
  Cell& cursor_cell() { return cell(cursor.point); }

  std::size_t columns() const { return columns_; }
  std::size_t screen_lines() const { return lines_; }
  std::size_t history_size() const { return raw.len() > lines_ ? raw.len() - lines_ : 0; }
  std::size_t total_lines() const { return raw.len(); }
  Line topmost_line() const { return Line(-static_cast<int32_t>(history_size())); }
  Line bottommost_line() const { return Line(static_cast<int32_t>(lines_) - 1); }
  Column last_column() const { return Column(static_cast<uint32_t>(columns_ - 1)); }

  std::size_t display_offset() const { return display_offset_; }
  void set_display_offset(std::size_t offset) { display_offset_ = std::min(offset, history_size()); }
  std::size_t max_scroll_limit() const { return max_scroll_limit_; }
  uint64_t dropped_lines() const { return dropped_lines_; }
  // Absolute number of the row at `line`, stable across scrolling.
  uint64_t absolute_line(Line line) const {
    return dropped_lines_ + history_size() + static_cast<int64_t>(line.value);
  }

  // New size. With `reflow` wrapped rows are re-joined and re-split at the
  // new width; with `anchored` a height change follows the written rows
  // rather than the cursor alone. `dropped_lines` never changes, so the
  // absolute number of a row that keeps its place stays the same.
  void resize(bool reflow, bool anchored, std::size_t lines, std::size_t columns);

  // Puts saved rows (oldest first, at most `saved_columns` cells each) above
  // the history, reflowed to the current width; what does not fit is lost.
  // The absolute numbers of the rows already there grow by the rows inserted.
  void restore_history(std::size_t saved_columns, std::vector<std::vector<Cell>> rows);

  void scroll_up(LineRange region, std::size_t positions);
  void scroll_down(LineRange region, std::size_t positions);
  void increase_scroll_limit(std::size_t count);
  void clear_history();
  void reset();
  void reset_screen();

  // Point arithmetic over grid plus history.
  Point point_add(Point p, Boundary boundary, std::size_t n) const;
  Point point_sub(Point p, Boundary boundary, std::size_t n) const;

  Storage raw;
  Cursor cursor;
  Cursor saved_cursor;
  bool reflow_on_grow = true;

  // Direct access for resize and history restore.
  void set_dimensions(std::size_t lines, std::size_t columns) {
    lines_ = lines;
    columns_ = columns;
  }
  void add_dropped_lines(uint64_t n) { dropped_lines_ += n; }

 private:
  // Where the cursor stands in its text before a width change.
  struct TextPosition {
    std::size_t offset = 0;       // cells from the start of the cursor's logical line
    std::size_t lines_below = 0;  // logical lines that end below it on the screen
  };
  std::optional<TextPosition> take_text_position();
  void restore_text_position(const TextPosition& position);
  // The cursor moved back n cells at width w, not above line 0.
  Point sub_on_screen(Point p, std::size_t n, std::size_t w) const;
  void grow_lines(bool anchored, std::size_t lines);
  void shrink_lines(bool anchored, std::size_t lines);
  void grow_columns(bool reflow, std::size_t columns);
  void shrink_columns(bool reflow, std::size_t columns);
  Point clamp_to_boundary(int64_t line, int64_t column, Boundary boundary) const;

  std::size_t columns_;
  std::size_t lines_;
  std::size_t display_offset_ = 0;
  std::size_t max_scroll_limit_;
  uint64_t dropped_lines_ = 0;
};

// Walks cells of a grid plus history from a starting point.
class GridIterator {
 public:
  GridIterator(const Grid& grid, Point start, Point end) : grid_(&grid), point_(start), end_(end) {}
  GridIterator(const Grid& grid, Point start)
      : GridIterator(grid, start, Point(grid.bottommost_line(), grid.last_column())) {}

  Point point() const { return point_; }
  const Cell* next();
  const Cell* prev();

 private:
  const Grid* grid_;
  Point point_;
  Point end_;
};

}  // namespace tivask::terminal
