#include "tivask_terminal/grid/row.h"

namespace tivask::terminal {

void Row::reset(const Cell& templ) {
  if (cells_.empty()) return;
  // A background change must repaint the whole row, not just the written part.
  if (cells_.back().bg != templ.bg) occ_ = cells_.size();
  // Locals keep the compiler from reloading the template for every cell.
  const Color bg = templ.bg;
  const Color fg = Color::Named(named_color::Foreground);
  Cell* cells = cells_.data();
  for (std::size_t i = 0, n = occ_; i < n; ++i) {
    Cell& c = cells[i];
    if (c.extra) c.extra.reset();
    c.c = U' ';
    c.fg = fg;
    c.bg = bg;
    c.flags = CellFlags::NONE;
  }
  occ_ = 0;
}

bool Row::is_clear() const {
  for (const Cell& c : cells_)
    if (!c.is_empty()) return false;
  return true;
}

}  // namespace tivask::terminal
