#pragma once
// The history above a shell's prompt, saved when its pane hibernates and put
// back above the history of the terminal that wakes it.

#include <cstddef>
#include <vector>

#include "tivask_terminal/grid/cell.h"

namespace tivask::terminal {

struct HistorySnapshot {
  // Oldest first; no trailing default cells, no images or inline content.
  std::vector<std::vector<Cell>> rows;
  std::size_t columns = 0;  // grid width when taken
  bool truncated = false;   // the byte budget ended the copy early
};

}  // namespace tivask::terminal
