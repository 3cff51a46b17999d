#include "tivask_terminal/search/logical_line.h"

#include <algorithm>
#include <optional>

#include "tivask_terminal/term/screen_dump.h"

namespace tivask::terminal {

namespace {

std::size_t utf8_size(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

}  // namespace

void LogicalLine::load(const Grid& grid, Line line) {
  if (loaded_ && grid_ == &grid && first_ <= line && line <= last_) return;
  const Line top = grid.topmost_line();
  const Line bottom = grid.bottommost_line();
  Line start = line;
  while (start > top && row_wraps(grid, start - 1)) start -= 1;
  start += ((line.value - start.value) / kWindowRows) * kWindowRows;
  Line end = start;
  while (end < bottom && row_wraps(grid, end) && end.value - start.value + 1 < kWindowRows) end += 1;

  grid_ = &grid;
  first_ = start;
  last_ = end;
  loaded_ = true;
  mapped_ = false;
  one_byte_per_cell_ = true;
  text_.clear();
  const std::size_t columns = grid.columns();
  for (Line l = start; l <= end; l += 1) {
    const Row& row = grid.row(l);
    // Cells from `occ` on are blank.
    const std::size_t used = std::min(row.occ(), columns);
    for (std::size_t col = 0; col < used; ++col) {
      const Cell& cell = row.at(col);
      if (any(cell.flags, CellFlags::WIDE_SPACER | CellFlags::LEADING_WIDE_SPACER)) {
        one_byte_per_cell_ = false;
        continue;
      }
      if (cell.c < 0x80) {
        text_.push_back(static_cast<char>(cell.c));
      } else {
        one_byte_per_cell_ = false;
        append_utf8(text_, cell.c);
      }
    }
    text_.append(columns - used, ' ');
  }
}

void LogicalLine::build_map() {
  mapped_ = true;
  chars_.clear();
  std::size_t byte = 0;
  Point placeholder;
  bool has_placeholder = false;
  for (Line l = first_; l <= last_; l += 1) {
    const Row& row = grid_->row(l);
    for (std::size_t col = 0; col < row.size(); ++col) {
      const Cell& cell = row.at(col);
      const Point here(l, Column(static_cast<uint32_t>(col)));
      if (cell.has(CellFlags::WIDE_SPACER)) {
        if (!chars_.empty()) chars_.back().last = here;
        continue;
      }
      if (cell.has(CellFlags::LEADING_WIDE_SPACER)) {
        placeholder = here;
        has_placeholder = true;
        continue;
      }
      chars_.push_back(LineChar{static_cast<uint32_t>(byte), has_placeholder ? placeholder : here, here});
      has_placeholder = false;
      byte += utf8_size(cell.c);
    }
  }
}

std::size_t LogicalLine::byte_from(Point p) {
  if (p <= Point(first_, Column(0))) return 0;
  if (one_byte_per_cell_) return std::min(cell_index(p), text_.size());
  if (!mapped_) build_map();
  auto it = std::lower_bound(chars_.begin(), chars_.end(), p,
                             [](const LineChar& ch, Point q) { return ch.last < q; });
  return it == chars_.end() ? text_.size() : it->byte;
}

std::size_t LogicalLine::byte_through(Point p) {
  if (p.line > last_ || (p.line == last_ && p.column.value + 1 >= grid_->columns())) return text_.size();
  if (one_byte_per_cell_) return cell_index(p) + 1;
  if (!mapped_) build_map();
  auto it = std::upper_bound(chars_.begin(), chars_.end(), p,
                             [](Point q, const LineChar& ch) { return q < ch.first; });
  return it == chars_.end() ? text_.size() : it->byte;
}

std::size_t LogicalLine::cell_index(Point p) const {
  return static_cast<std::size_t>(p.line.value - first_.value) * grid_->columns() + p.column.value;
}

Point LogicalLine::cell_at(std::size_t index) const {
  const std::size_t columns = grid_->columns();
  return Point(first_ + static_cast<int32_t>(index / columns), Column(static_cast<uint32_t>(index % columns)));
}

std::size_t LogicalLine::char_at_byte(std::size_t byte) const {
  auto it = std::upper_bound(chars_.begin(), chars_.end(), byte,
                             [](std::size_t b, const LineChar& ch) { return b < ch.byte; });
  return static_cast<std::size_t>(it - chars_.begin()) - 1;
}

Match LogicalLine::cells_of(std::size_t begin, std::size_t end) {
  if (one_byte_per_cell_) return Match{cell_at(begin), cell_at(end - 1)};
  if (!mapped_) build_map();
  return Match{chars_[char_at_byte(begin)].first, chars_[char_at_byte(end - 1)].last};
}

}  // namespace tivask::terminal
