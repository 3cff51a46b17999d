#pragma once
// The text selection as the terminal operations keep it in step with the
// grid: two anchors and a kind. Building and reading selections is the
// selection module's job.

#include <cstdint>

#include "tivask_terminal/grid/index.h"

namespace tivask::terminal {

enum class Side : uint8_t { Left, Right };
enum class SelectionKind : uint8_t { Simple, Block, Semantic, Lines };

struct SelectionAnchor {
  Point point;
  Side side = Side::Left;
};

struct Selection {
  SelectionKind kind = SelectionKind::Simple;
  SelectionAnchor start;
  SelectionAnchor end;

  // True when the lines of the selection meet [first, last].
  bool intersects_lines(Line first, Line last) const {
    const Line lo = start.point.line < end.point.line ? start.point.line : end.point.line;
    const Line hi = start.point.line < end.point.line ? end.point.line : start.point.line;
    return hi >= first && lo <= last;
  }
  bool is_empty() const { return start.point == end.point && start.side == end.side && kind != SelectionKind::Block; }
};

}  // namespace tivask::terminal
