#include "tivask_terminal/snapshot/background_run.h"

namespace tivask::terminal {

void push_background_run(std::vector<BackgroundRun>& runs, uint16_t line, uint16_t column, Color color, bool dim) {
  if (!runs.empty()) {
    BackgroundRun& last = runs.back();
    if (last.line == line && last.end_column == column && last.color == color && (last.dim != 0) == dim) {
      last.end_column = static_cast<uint16_t>(column + 1);
      return;
    }
  }
  runs.push_back(BackgroundRun{color, line, column, static_cast<uint16_t>(column + 1), static_cast<uint8_t>(dim)});
}

}  // namespace tivask::terminal
