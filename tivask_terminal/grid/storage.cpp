#include "tivask_terminal/grid/storage.h"

#include <algorithm>
#include <iterator>

namespace tivask::terminal {

Storage::Storage(std::size_t visible_lines, std::size_t columns)
    : visible_lines_(visible_lines), len_(visible_lines) {
  insert_rows(0, visible_lines, columns);
}

void Storage::insert_rows(std::size_t at, std::size_t count, std::size_t columns) {
  // Allocated in the order scrolling walks them, the cells of the new rows lie
  // at rising addresses along that walk, which the CPU prefetches well.
  std::vector<Row> rows;
  rows.reserve(count);
  for (std::size_t i = 0; i < count; ++i) rows.emplace_back(columns);
  inner_.insert(inner_.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(rows.begin()),
                std::make_move_iterator(rows.end()));
}

std::size_t Storage::cache_margin() const {
  return std::min<std::size_t>(std::max<std::size_t>(visible_lines_, 32), 128);
}

void Storage::strip_row(std::size_t physical) {
  Row& row = inner_[physical];
  for (std::size_t i = 0; i < row.occ(); ++i) row.raw(i).strip_attachments();
}

void Storage::rotate(int64_t count) {
  const int64_t size = static_cast<int64_t>(inner_.size());
  if (size == 0) return;
  if (strip_attachments_ && count != 0) {
    const int64_t len = static_cast<int64_t>(len_);
    const int64_t n = std::min(len, count < 0 ? -count : count);
    for (int64_t k = 0; k < n; ++k) {
      // Top rows for an upward rotation, bottom rows for a downward one.
      const int64_t position = count < 0 ? len - 1 - k : k;
      const int64_t moved = static_cast<int64_t>(wrap(position - count));
      if (moved >= len) strip_row(physical(static_cast<std::size_t>(position)));
    }
    // Only a steady upward sweep proves every row was looked at.
    swept_ = count < 0 ? swept_ + static_cast<std::size_t>(n) : 0;
    if (swept_ >= inner_.size()) strip_attachments_ = false;
  }
  zero_ = wrap(static_cast<int64_t>(zero_) - count);
}

void Storage::rezero() {
  if (zero_ == 0) return;
  std::rotate(inner_.begin(), inner_.begin() + static_cast<std::ptrdiff_t>(zero_), inner_.end());
  zero_ = 0;
}

void Storage::initialize(std::size_t additional, std::size_t columns) {
  if (len_ + additional > inner_.size()) {
    swept_ = 0;
    const std::size_t count = std::max(additional, cache_margin());
    // Just past the bottom row in scrolling order, the new rows take the
    // positions above every row there is.
    const std::size_t at = inner_.empty() ? 0 : physical(0) + 1;
    // Grow the allocation geometrically; the ring itself grows by the margin.
    const std::size_t target = inner_.size() + count;
    if (target > inner_.capacity()) inner_.reserve(std::max(target, inner_.capacity() * 2));
    insert_rows(at, count, columns);
    // The bottom row keeps its place.
    zero_ = at;
  }
  len_ += additional;
}

void Storage::shrink_lines(std::size_t count) {
  count = std::min(count, len_);
  if (strip_attachments_) {
    for (std::size_t position = len_ - count; position < len_; ++position) strip_row(physical(position));
  }
  len_ -= count;
  if (inner_.size() > len_ + cache_margin()) truncate();
}

void Storage::truncate() {
  // In order, the spares lead the vector.
  rezero();
  inner_.erase(inner_.begin(), inner_.begin() + static_cast<std::ptrdiff_t>(inner_.size() - len_));
}

std::vector<Row> Storage::take_all() {
  truncate();
  std::reverse(inner_.begin(), inner_.end());
  std::vector<Row> rows = std::move(inner_);
  inner_.clear();
  len_ = 0;
  return rows;
}

void Storage::replace_inner(std::vector<Row> rows) {
  note_attachments();
  inner_ = std::move(rows);
  std::reverse(inner_.begin(), inner_.end());
  zero_ = 0;
  len_ = inner_.size();
}

}  // namespace tivask::terminal
