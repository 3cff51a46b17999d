#pragma once

#include "tivask_terminal/grid/index.h"

namespace tivask::terminal {

// A run of matched cells: both points inclusive, start not after end.
struct Match {
  Point start;
  Point end;
  bool contains(Point p) const { return start <= p && p <= end; }
  bool operator==(const Match&) const = default;
};

}  // namespace tivask::terminal
