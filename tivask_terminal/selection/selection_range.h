#pragma once
// A selection resolved against the grid into an ordered range of cells.

#include <optional>

#include "tivask_terminal/grid/cell.h"
#include "tivask_terminal/grid/index.h"
#include "tivask_terminal/term/selection.h"
#include "tivask_terminal/term/term_config.h"

namespace tivask::terminal {

class Term;

struct SelectionRange {
  Point start;  // never after end
  Point end;    // inclusive
  bool is_block = false;

  bool operator==(const SelectionRange&) const = default;
  // Whether the renderer draws `cell` at `p` as selected. A block cursor on
  // an end of the range hides the selection there.
  bool contains_cell(const Cell& cell, Point p, Point cursor, CursorShape cursor_shape) const;
  bool contains(Point p) const;
};

// The cells a selection covers, or nothing when it covers none or lies
// entirely above the kept history.
std::optional<SelectionRange> selection_to_range(const Selection& selection, const Term& term);

}  // namespace tivask::terminal
