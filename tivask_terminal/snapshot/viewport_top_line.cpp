#include "tivask_terminal/snapshot/viewport_top_line.h"

#include <algorithm>

#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

namespace {

// The lowest screen row holding a non-empty cell, or 0.
int32_t last_written_row(const Grid& grid) {
  for (int32_t line = grid.bottommost_line().value; line > 0; --line) {
    const Row& row = grid.row(Line(line));
    for (std::size_t col = 0; col < row.size(); ++col)
      if (!row.at(col).is_empty()) return line;
  }
  return 0;
}

}  // namespace

Line viewport_top_line(const Term& term, std::size_t rows) {
  rows = std::max<std::size_t>(rows, 1);
  const Grid& grid = term.grid();
  const TermMode mode = term.mode();
  if (term.pinned_top_line() && !any(mode, TermMode::VI | TermMode::ALT_SCREEN | TermMode::MOUSE_MODE))
    return std::clamp(*term.pinned_top_line(), grid.topmost_line(), grid.bottommost_line());
  if (grid.display_offset() != 0 || rows >= grid.screen_lines())
    return Line(-static_cast<int32_t>(grid.display_offset()));

  const int32_t view = static_cast<int32_t>(rows);
  const int32_t cursor = std::clamp(grid.cursor.point.line.value, 0, grid.bottommost_line().value);
  const int32_t base = std::max(cursor + 1 - view, 0);
  if (!term.config().bottom_anchored_short_views || any(mode, TermMode::ALT_SCREEN)) return Line(base);
  const int32_t lowest = std::max(last_written_row(grid), cursor);
  const int32_t anchored = std::max(lowest + 1 - view, 0);
  return Line(std::max(base, std::min(cursor, anchored)));
}

}  // namespace tivask::terminal
