#pragma once
// Keeps a scrolled-back view on the same text while a program repaints its
// whole output inside a synchronized update (clear screen, clear history,
// write everything again).

#include <array>
#include <optional>
#include <string>

#include "tivask_terminal/grid/grid.h"

namespace tivask::terminal {

// A row's text with runs of spaces squeezed and horizontal rules reduced,
// so that a redraw at another width or spacing matches; none for a row that
// continues on the next one.
std::optional<std::u32string> row_signature(const Grid& grid, Line line);

struct RedrawAnchor {
  std::optional<std::array<std::u32string, 3>> rows;
  bool enabled = false;  // set by the pane runtime
  bool window_open = false;
  bool screen_cleared = false;
  bool scrollback_cleared = false;
};

}  // namespace tivask::terminal
