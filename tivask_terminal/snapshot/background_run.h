#pragma once
// Cell backgrounds of a frame merged into runs, so the renderer paints one
// rectangle per run.

#include <cstdint>
#include <vector>

#include "tivask_terminal/grid/color.h"

namespace tivask::terminal {

struct BackgroundRun {
  Color color;
  uint16_t line = 0;          // view row
  uint16_t start_column = 0;
  uint16_t end_column = 0;    // exclusive
  uint8_t dim = 0;
};
static_assert(sizeof(BackgroundRun) == 12);

// Extends the last run when the cell continues it, else starts a new one.
void push_background_run(std::vector<BackgroundRun>& runs, uint16_t line, uint16_t column, Color color, bool dim);

}  // namespace tivask::terminal
