#pragma once

#include <cstddef>
#include <vector>

#include "tivask_terminal/grid/cell.h"
#include "tivask_terminal/grid/cell_allocator.h"
#include "tivask_terminal/grid/index.h"

namespace tivask::terminal {

using CellVector = std::vector<Cell, CellAllocator<Cell>>;

class Row {
 public:
  Row() = default;
  explicit Row(std::size_t columns) : cells_(columns) {}

  std::size_t size() const { return cells_.size(); }

  const Cell& operator[](Column c) const { return cells_[c.value]; }
  // Writing access raises `occ` to cover the cell.
  Cell& operator[](Column c) {
    if (occ_ <= c.value) occ_ = c.value + 1;
    may_have_extras_ = true;
    return cells_[c.value];
  }
  const Cell& at(std::size_t i) const { return cells_[i]; }
  // Access that leaves `occ` alone; callers that write raise it themselves.
  Cell& raw(std::size_t i) {
    may_have_extras_ = true;
    return cells_[i];
  }
  // Access for writes that give no cell extras (Cell::write, clearing an
  // extra): the row keeps knowing whether any of its cells has extras.
  Cell* cells_keeping_extras() { return cells_.data(); }

  const Cell& last() const { return cells_.back(); }

  // Every cell at index occ() or beyond equals a reset cell.
  std::size_t occ() const { return occ_; }
  void raise_occ(std::size_t n) {
    if (n > cells_.size()) n = cells_.size();
    if (occ_ < n) occ_ = n;
  }
  void set_occ(std::size_t n) { occ_ = n; }

  void reset(const Cell& templ);
  bool is_clear() const;

  // Resize helpers. `shrink` cuts the row to `columns` cells and returns the
  // cut-off cells without trailing empty ones (but at least
  // min(cut, keep - columns) of them); empty when nothing was cut.
  CellVector shrink(std::size_t columns, std::size_t keep);
  void grow(std::size_t columns);
  CellVector front_split_off(std::size_t n);
  void append(CellVector&& cells);
  void prepend(CellVector&& cells);

  CellVector& cells() {
    may_have_extras_ = true;
    return cells_;
  }
  const CellVector& cells() const { return cells_; }

 private:
  CellVector cells_;
  std::size_t occ_ = 0;
  // False while no cell can hold extras (every writing access but
  // cells_keeping_extras() sets it): a reset then need not read the cells,
  // which for a row recycled from the far end of the history is most of
  // its cost.
  bool may_have_extras_ = false;
};

}  // namespace tivask::terminal
