#include "tivask_terminal/search/logical_line.h"

#include <algorithm>
#include <optional>

#include "tivask_terminal/term/screen_dump.h"

namespace tivask::terminal {

void LogicalLine::load(const Grid& grid, Line line) {
  if (loaded_ && first_ <= line && line <= last_) return;
  const Line top = grid.topmost_line();
  const Line bottom = grid.bottommost_line();
  Line start = line;
  while (start > top && row_wraps(grid, start - 1)) start -= 1;
  start += ((line.value - start.value) / kWindowRows) * kWindowRows;
  Line end = start;
  while (end < bottom && row_wraps(grid, end) && end.value - start.value + 1 < kWindowRows) end += 1;

  first_ = start;
  last_ = end;
  loaded_ = true;
  text_.clear();
  chars_.clear();
  const std::size_t columns = grid.columns();
  Point placeholder;
  bool has_placeholder = false;
  for (Line l = start; l <= end; l += 1) {
    const Row& row = grid.row(l);
    for (std::size_t col = 0; col < columns; ++col) {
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
      chars_.push_back(LineChar{static_cast<uint32_t>(text_.size()), has_placeholder ? placeholder : here, here});
      has_placeholder = false;
      append_utf8(text_, cell.c);
    }
  }
}

std::size_t LogicalLine::byte_from(Point p) const {
  auto it = std::lower_bound(chars_.begin(), chars_.end(), p,
                             [](const LineChar& ch, Point q) { return ch.last < q; });
  return it == chars_.end() ? text_.size() : it->byte;
}

std::size_t LogicalLine::byte_through(Point p) const {
  auto it = std::upper_bound(chars_.begin(), chars_.end(), p,
                             [](Point q, const LineChar& ch) { return q < ch.first; });
  return it == chars_.end() ? text_.size() : it->byte;
}

std::size_t LogicalLine::char_at_byte(std::size_t byte) const {
  auto it = std::upper_bound(chars_.begin(), chars_.end(), byte,
                             [](std::size_t b, const LineChar& ch) { return b < ch.byte; });
  return static_cast<std::size_t>(it - chars_.begin()) - 1;
}

Match LogicalLine::cells_of(std::size_t begin, std::size_t end) const {
  return Match{chars_[char_at_byte(begin)].first, chars_[char_at_byte(end - 1)].last};
}

}  // namespace tivask::terminal
