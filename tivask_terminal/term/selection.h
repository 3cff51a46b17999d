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
  // Whether the selection covers no cell: the two anchors meet between the
  // same two cells. Semantic and line selections always cover their word or line.
  bool is_empty() const {
    switch (kind) {
      case SelectionKind::Semantic:
      case SelectionKind::Lines: return false;
      case SelectionKind::Simple: {
        const bool ordered = start.point < end.point || (start.point == end.point && start.side <= end.side);
        const SelectionAnchor& a = ordered ? start : end;
        const SelectionAnchor& b = ordered ? end : start;
        if (a.point == b.point && a.side == b.side) return true;
        return a.point.line == b.point.line && a.side == Side::Right && b.side == Side::Left &&
               b.point.column.value == a.point.column.value + 1;
      }
      case SelectionKind::Block: {
        const uint32_t s = start.point.column.value;
        const uint32_t e = end.point.column.value;
        if (s == e && start.side == end.side) return true;
        if (e == s + 1 && start.side == Side::Right && end.side == Side::Left) return true;
        return s == e + 1 && start.side == Side::Left && end.side == Side::Right;
      }
    }
    return false;
  }
};

}  // namespace tivask::terminal
