#include "tivask_terminal/grid/row.h"

namespace tivask::terminal {

void Row::reset(const Cell& templ) {
  if (cells_.empty()) return;
  // A background change must repaint the whole row, not just the written part.
  if (cells_.back().bg != templ.bg) occ_ = cells_.size();
  for (std::size_t i = 0; i < occ_; ++i) cells_[i].reset(templ);
  occ_ = 0;
}

bool Row::is_clear() const {
  for (const Cell& c : cells_)
    if (!c.is_empty()) return false;
  return true;
}

}  // namespace tivask::terminal
