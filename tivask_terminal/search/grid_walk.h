#pragma once

#include "tivask_terminal/grid/grid.h"

namespace tivask::terminal {

// The last (rightward) or first (leftward) point of the wide character at
// `p`; any other point is returned as it is.
Point expand_wide(const Grid& grid, Point p, Direction direction);

// One cell on in reading order, around the ends of the buffer.
Point step_around(const Grid& grid, Point p, Direction direction);

// `p` moved into the grid: above the top it becomes the top left cell, below
// the bottom the bottom right one; the column is clamped to the last column.
Point clamp_to_grid(const Grid& grid, Point p);

}  // namespace tivask::terminal
