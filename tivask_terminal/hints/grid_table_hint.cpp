#include "tivask_terminal/hints/grid_table_hint.h"

#include <algorithm>
#include <string>

#include "tivask_terminal/term/screen_dump.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

namespace {

bool is_table_vertical(char32_t c) { return c == 0x2502 || c == 0x2503 || c == 0x2551; }

// The piece of a link in one row of a table cell: the cell's text without
// its padding.
struct Piece {
  Match cells;
  std::string text;
  bool fills_cell = false;  // reaches the cell's right padding
};

class TableCell {
 public:
  TableCell(const Grid& grid, uint32_t left, uint32_t right) : grid_(grid), left_(left), right_(right) {}

  // Whether `line` draws the cell's two borders.
  bool bordered(Line line) const {
    if (line < grid_.topmost_line() || line > grid_.bottommost_line()) return false;
    return is_table_vertical(grid_.cell(Point(line, Column(left_))).c) &&
           is_table_vertical(grid_.cell(Point(line, Column(right_))).c);
  }

  // The row's text, or nothing when the row is blank or holds a space inside.
  std::optional<Piece> piece(Line line) const {
    uint32_t first = left_ + 1;
    uint32_t last = right_ - 1;
    const auto blank = [&](uint32_t col) { return grid_.cell(Point(line, Column(col))).c == U' '; };
    while (first <= last && blank(first)) ++first;
    while (last >= first && blank(last)) --last;
    if (first > last) return std::nullopt;
    Piece piece{Match{Point(line, Column(first)), Point(line, Column(last))}, {}, last + 2 >= right_};
    for (uint32_t col = first; col <= last; ++col) {
      const Cell& cell = grid_.cell(Point(line, Column(col)));
      if (cell.has(CellFlags::WIDE_SPACER)) continue;
      if (cell.c == U' ') return std::nullopt;
      append_utf8(piece.text, cell.c);
    }
    return piece;
  }

 private:
  const Grid& grid_;
  uint32_t left_;
  uint32_t right_;
};

bool starts_link(const std::string& text) { return text.starts_with("http://") || text.starts_with("https://"); }

}  // namespace

std::optional<TableLink> grid_table_hint(const Term& term, Point p) {
  const Grid& grid = term.grid();
  if (p.line < grid.topmost_line() || p.line > grid.bottommost_line() || p.column > grid.last_column())
    return std::nullopt;
  std::optional<uint32_t> left;
  for (uint32_t col = p.column.value; col-- > 0;) {
    if (is_table_vertical(grid.cell(Point(p.line, Column(col))).c)) {
      left = col;
      break;
    }
  }
  std::optional<uint32_t> right;
  for (uint32_t col = p.column.value + 1; col <= grid.last_column().value; ++col) {
    if (is_table_vertical(grid.cell(Point(p.line, Column(col))).c)) {
      right = col;
      break;
    }
  }
  if (!left || !right || *right < *left + 2) return std::nullopt;
  const TableCell cell(grid, *left, *right);

  // Up to the row where the link begins.
  Line first = p.line;
  std::optional<Piece> piece = cell.piece(first);
  while (piece && !starts_link(piece->text)) {
    if (p.line.value - first.value + 1 >= static_cast<int32_t>(kTableLinkMaxRows)) return std::nullopt;
    first -= 1;
    if (!cell.bordered(first)) return std::nullopt;
    piece = cell.piece(first);
    if (piece && !piece->fills_cell) return std::nullopt;
  }
  if (!piece) return std::nullopt;

  // Down while each row is filled to the border and the next one goes on.
  TableLink link;
  Line line = first;
  while (piece) {
    link.rows.push_back(piece->cells);
    link.text += piece->text;
    if (link.rows.size() > kTableLinkMaxRows || link.text.size() > kTableLinkMaxBytes) return std::nullopt;
    if (!piece->fills_cell) break;
    line += 1;
    if (!cell.bordered(line)) break;
    piece = cell.piece(line);
    if (piece && starts_link(piece->text)) break;
  }
  if (link.rows.size() < kTableLinkMinRows || link.rows.back().end.line < p.line) return std::nullopt;
  const bool on_piece = std::any_of(link.rows.begin(), link.rows.end(), [&](const Match& m) { return m.contains(p); });
  if (!on_piece) return std::nullopt;
  return link;
}

}  // namespace tivask::terminal
