#include "tivask_terminal/grid/row.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace tivask::terminal {

void Row::reset(const Cell& templ) {
  if (cells_.empty()) return;
  // A background change must repaint the whole row, not just the written part.
  if (cells_.back().bg != templ.bg) occ_ = cells_.size();
  const CellPen blank(Color::Named(named_color::Foreground), templ.bg, CellFlags::NONE);
  Cell* cells = cells_.data();
  const std::size_t n = occ_;
  if (may_have_extras_) {
    // Extras are dropped before any blank is written: dropping one is an
    // atomic operation, which waits for every store before it, and the
    // stores to a row recycled from the far end of the history are slow.
    // Four cells at a time are looked at together (any address: cheaper to
    // gather than a flag); most have none.
    const auto extras_at = [cells](std::size_t i) { return reinterpret_cast<uintptr_t>(cells[i].extra.get()); };
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
      if ((extras_at(i) | extras_at(i + 1) | extras_at(i + 2) | extras_at(i + 3)) != 0)
        for (std::size_t k = i; k < i + 4; ++k) cells[k].extra.reset();
    }
    for (; i < n; ++i) cells[i].extra.reset();
    // The cells past `occ` hold no extras; reading them here brings the
    // whole row in with the rest, so printing into it does not wait for
    // each line.
    uintptr_t rest = 0;
    for (std::size_t j = n, size = cells_.size(); j < size; j += 2) rest |= extras_at(j);
    if (rest != 0)
      for (std::size_t j = n, size = cells_.size(); j < size; ++j) cells[j].extra.reset();
    may_have_extras_ = false;
  }
  assert(std::none_of(cells_.begin(), cells_.end(), [](const Cell& c) { return static_cast<bool>(c.extra); }));
#pragma GCC unroll 4
  for (std::size_t i = 0; i < n; ++i) cells[i].write(blank, U' ');
  occ_ = 0;
}

namespace {
// Gives back spare capacity when it is large and mostly unused.
void trim_capacity(CellVector& cells, std::size_t target) {
  const std::size_t capacity = cells.capacity();
  if (capacity - cells.size() > 31 && capacity >= 2 * target) {
    CellVector fitted;
    fitted.reserve(std::max(cells.size(), target));
    std::move(cells.begin(), cells.end(), std::back_inserter(fitted));
    cells = std::move(fitted);
  }
}
}  // namespace

CellVector Row::shrink(std::size_t columns, std::size_t keep) {
  CellVector cut;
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

CellVector Row::front_split_off(std::size_t n) {
  n = std::min(n, cells_.size());
  CellVector front(std::make_move_iterator(cells_.begin()),
                          std::make_move_iterator(cells_.begin() + static_cast<std::ptrdiff_t>(n)));
  cells_.erase(cells_.begin(), cells_.begin() + static_cast<std::ptrdiff_t>(n));
  occ_ = occ_ > n ? occ_ - n : 0;
  return front;
}

void Row::append(CellVector&& cells) {
  may_have_extras_ = true;
  occ_ += cells.size();
  cells_.insert(cells_.end(), std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
  occ_ = std::min(occ_, cells_.size());
}

void Row::prepend(CellVector&& cells) {
  may_have_extras_ = true;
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
