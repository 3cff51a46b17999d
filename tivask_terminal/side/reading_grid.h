#pragma once
// Absolute lines of the reading model mapped onto the terminal's grid, and
// the range checks every reading operation starts with.

#include <cstdint>

#include "tivask_terminal/grid/row.h"
#include "tivask_terminal/side/reading_model.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal::reading {

inline uint64_t first_line(const Term& term) { return term.grid().dropped_lines(); }
inline uint64_t last_line(const Term& term) { return term.first_screen_absolute_line() + term.screen_lines() - 1; }

inline const Row& row(const Term& term, uint64_t absolute) {
  const auto line = static_cast<int64_t>(absolute) - static_cast<int64_t>(term.first_screen_absolute_line());
  return term.grid().row(Line(static_cast<int32_t>(line)));
}

// Epoch, start line still in the grid, and a well-formed range inside it.
inline ReadingResult<void> check_range(const Term& term, const ReadingRange& range) {
  if (range.epoch != term.reading().epoch()) return std::unexpected(ReadingError::OlderEpoch);
  if (range.start.line < first_line(term)) return std::unexpected(ReadingError::LeftGrid);
  if (range.end < range.start || range.end.line > last_line(term) || range.start.column > term.columns() ||
      range.end.column > term.columns()) {
    return std::unexpected(ReadingError::Malformed);
  }
  return {};
}

}  // namespace tivask::terminal::reading
