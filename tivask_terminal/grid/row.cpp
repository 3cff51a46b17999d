#include "tivask_terminal/grid/row.h"

#include <algorithm>
#include <iterator>

namespace tivask::terminal {

void Row::reset(const Cell& templ) {
  if (cells_.empty()) return;
  // A background change must repaint the whole row, not just the written part.
  if (cells_.back().bg != templ.bg) occ_ = cells_.size();
  const CellPen blank(Color::Named(named_color::Foreground), templ.bg, CellFlags::NONE);
  Cell* cells = cells_.data();
  // Rows rarely hold extras: one pass writes the blank and notes whether any
  // cell still has extras to drop.
  uintptr_t extras = 0;  // any address: cheaper to gather than a flag
#pragma GCC unroll 4
  for (std::size_t i = 0, n = occ_; i < n; ++i) {
    extras |= reinterpret_cast<uintptr_t>(cells[i].extra.get());
    cells[i].write(blank, U' ');
  }
  if (extras != 0)
    for (std::size_t i = 0, n = occ_; i < n; ++i) cells[i].extra.reset();
  occ_ = 0;
}

namespace {
// Gives back spare capacity when it is large and mostly unused.
void trim_capacity(std::vector<Cell>& cells, std::size_t target) {
  const std::size_t capacity = cells.capacity();
  if (capacity - cells.size() > 31 && capacity >= 2 * target) {
    std::vector<Cell> fitted;
    fitted.reserve(std::max(cells.size(), target));
    std::move(cells.begin(), cells.end(), std::back_inserter(fitted));
    cells = std::move(fitted);
  }
}
}  // namespace

std::vector<Cell> Row::shrink(std::size_t columns, std::size_t keep) {
  std::vector<Cell> cut;
  if (cells_.size() > columns) {
    cut.assign(std::make_move_iterator(cells_.begin() + static_cast<std::ptrdiff_t>(columns)),
               std::make_move_iterator(cells_.end()));
    cells_.resize(columns);
    occ_ = std::min(occ_, columns);
    const std::size_t floor = std::min(cut.size(), keep > columns ? keep - columns : 0);
    while (cut.size() > floor && cut.back().is_empty()) cut.pop_back();
    trim_capacity(cut, columns);
  }
  trim_capacity(cells_, columns);
  return cut;
}

void Row::grow(std::size_t columns) {
  if (cells_.size() < columns) cells_.resize(columns);
}

std::vector<Cell> Row::front_split_off(std::size_t n) {
  n = std::min(n, cells_.size());
  std::vector<Cell> front(std::make_move_iterator(cells_.begin()),
                          std::make_move_iterator(cells_.begin() + static_cast<std::ptrdiff_t>(n)));
  cells_.erase(cells_.begin(), cells_.begin() + static_cast<std::ptrdiff_t>(n));
  occ_ = occ_ > n ? occ_ - n : 0;
  return front;
}

void Row::append(std::vector<Cell>&& cells) {
  occ_ += cells.size();
  cells_.insert(cells_.end(), std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
  occ_ = std::min(occ_, cells_.size());
}

void Row::prepend(std::vector<Cell>&& cells) {
  occ_ += cells.size();
  cells_.insert(cells_.begin(), std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
  occ_ = std::min(occ_, cells_.size());
}

bool Row::is_clear() const {
  for (const Cell& c : cells_)
    if (!c.is_empty()) return false;
  return true;
}

}  // namespace tivask::terminal
