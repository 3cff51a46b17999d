#include "tivask_terminal/selection/hyperlink_spans.h"

#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

bool same_hyperlink(const Hyperlink* a, const Hyperlink* b) {
  if (a == nullptr || b == nullptr) return false;
  return a == b || *a == *b;
}

namespace {

const Hyperlink* link_of(const Cell& cell) { return cell.extra ? cell.extra->hyperlink.get() : nullptr; }

std::optional<Point> step(const Grid& grid, Point p, Direction direction) {
  if (direction == Direction::Right) {
    if (p.column < grid.last_column()) return Point(p.line, p.column + 1u);
    if (p.line >= grid.bottommost_line()) return std::nullopt;
    return Point(p.line + 1, Column(0));
  }
  if (p.column.value > 0) return Point(p.line, p.column - 1u);
  if (p.line <= grid.topmost_line()) return std::nullopt;
  return Point(p.line - 1, grid.last_column());
}

// The last point of the run of `link` from `p` in `direction`.
Point extend_run(const Grid& grid, Point p, const Hyperlink* link, Direction direction) {
  while (const std::optional<Point> next = step(grid, p, direction)) {
    if (!same_hyperlink(link_of(grid.cell(*next)), link)) break;
    p = *next;
  }
  return p;
}

}  // namespace

std::optional<HyperlinkSpan> hyperlink_span_at(const Term& term, Point p) {
  const Grid& grid = term.grid();
  if (p.column.value >= grid.columns() || p.line.value >= static_cast<int32_t>(grid.screen_lines()) ||
      p.line < grid.topmost_line())
    return std::nullopt;
  const Cell& cell = grid.cell(p);
  const Hyperlink* link = link_of(cell);
  if (link == nullptr) return std::nullopt;
  return HyperlinkSpan{cell.extra->hyperlink,
                       Match{extend_run(grid, p, link, Direction::Left), extend_run(grid, p, link, Direction::Right)}};
}

void visible_hyperlink_spans(const Grid& grid, Point start, Point end, std::vector<HyperlinkSpan>& spans) {
  GridIterator iter(grid, start, end);
  const Cell* cell = iter.next();
  while (cell != nullptr) {
    const Hyperlink* link = link_of(*cell);
    if (link == nullptr) {
      cell = iter.next();
      continue;
    }
    HyperlinkSpan span{cell->extra->hyperlink, Match{iter.point(), iter.point()}};
    while ((cell = iter.next()) != nullptr && same_hyperlink(link_of(*cell), link)) span.cells.end = iter.point();
    spans.push_back(std::move(span));
  }
}

std::optional<Match> adjacent_hyperlink_run(const Term& term, Point p, const Hyperlink& link, Direction direction) {
  const Grid& grid = term.grid();
  const Line wanted_line = direction == Direction::Right ? p.line + 1 : p.line - 1;
  const std::size_t blank_limit = grid.columns() + 16;
  std::size_t blanks = 0;
  Point here = p;
  while (const std::optional<Point> next = step(grid, here, direction)) {
    here = *next;
    const Cell& cell = grid.cell(here);
    if (cell.is_wide_spacer()) continue;
    const Hyperlink* found = link_of(cell);
    if (found == nullptr && cell.c == U' ') {
      if (++blanks > blank_limit) return std::nullopt;
      continue;
    }
    const bool accepted = found != nullptr && found->uri == link.uri && here.line == wanted_line &&
                          (found->id_from_program == link.id_from_program) &&
                          (!found->id_from_program || found->id == link.id);
    if (!accepted) return std::nullopt;
    const Point far = extend_run(grid, here, found, direction);
    return direction == Direction::Right ? Match{here, far} : Match{far, here};
  }
  return std::nullopt;
}

}  // namespace tivask::terminal
