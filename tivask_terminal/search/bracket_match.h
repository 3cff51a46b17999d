#pragma once

#include <optional>

#include "tivask_terminal/grid/grid.h"

namespace tivask::terminal {

// The partner of the bracket ( ) [ ] { } < > at `p`, searched cell by cell
// in reading order regardless of line ends; nothing for another character or
// a missing partner.
std::optional<Point> bracket_match(const Grid& grid, Point p);

}  // namespace tivask::terminal
