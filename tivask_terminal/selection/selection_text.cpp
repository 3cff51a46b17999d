#include "tivask_terminal/selection/selection_text.h"

#include <algorithm>

#include "tivask_terminal/selection/selection_range.h"
#include "tivask_terminal/side/inline_content.h"
#include "tivask_terminal/term/screen_dump.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

namespace {

// A space that copies as nothing at the end of a row. A space showing an entry
// made from view messages (rows without fingerprints) holds that entry's place
// and counts as text.
bool is_trailing_blank(const Cell& cell) {
  if (cell.c != U' ' || cell.zerowidth() != nullptr) return false;
  if (!cell.extra || !cell.extra->inline_link) return true;
  const std::shared_ptr<InlineContentEntry>& entry = cell.extra->inline_link->entry;
  return !entry || !entry->row_fingerprints.empty();
}

void append_cell_text(std::string& out, const Cell& cell) {
  append_utf8(out, cell.c);
  if (const auto* marks = cell.zerowidth())
    for (const char32_t mark : *marks) append_utf8(out, mark);
}

std::size_t row_length(const Row& row) {
  if (row.last().has(CellFlags::WRAPPED)) return row.size();
  std::size_t length = std::min(row.occ(), row.size());
  while (length > 0 && is_trailing_blank(row.at(length - 1))) --length;
  return length;
}

void trim_trailing_space(std::string& text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n')) text.pop_back();
}

}  // namespace

std::string line_to_string(const Term& term, Line line, Column start, Column end, bool include_wrapped_wide) {
  const Grid& grid = term.grid();
  const Row& row = grid.row(line);
  const std::size_t columns = grid.columns();
  const std::size_t length = row_length(row);
  const std::size_t stop = std::min<std::size_t>(length, static_cast<std::size_t>(end.value) + 1);
  std::size_t col = start.value;
  if (col > 0 && col < columns && row.at(col).has(CellFlags::WIDE_SPACER)) --col;

  std::string out;
  const std::vector<bool>& tabs = term.tabs();
  bool tab_mode = false;
  for (; col < stop; ++col) {
    const Cell& cell = row.at(col);
    if (tab_mode) {
      if (cell.c == U' ' && !(col < tabs.size() && tabs[col])) continue;
      tab_mode = false;
    }
    if (cell.c == U'\t') tab_mode = true;
    if (!cell.is_wide_spacer()) append_cell_text(out, cell);
  }

  if (end >= grid.last_column() && !(length > 0 && row.at(length - 1).has(CellFlags::WRAPPED))) out.push_back('\n');

  if (include_wrapped_wide && stop == columns && columns >= 2 && row.at(columns - 1).has(CellFlags::LEADING_WIDE_SPACER) &&
      line < grid.bottommost_line()) {
    const Cell& moved = grid.row(line + 1).at(0);
    if (moved.has(CellFlags::WIDE_CHAR)) append_cell_text(out, moved);
  }
  return out;
}

std::string text_in_range(const Term& term, Point start, Point end) {
  std::string out;
  for (Line line = start.line; line <= end.line; line += 1) {
    const Column from = line == start.line ? start.column : Column(0);
    const Column to = line == end.line ? end.column : term.last_column();
    out += line_to_string(term, line, from, to, line == end.line);
  }
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

std::optional<std::string> selection_text(const Term& term) {
  if (!term.selection()) return std::nullopt;
  const std::optional<SelectionRange> range = selection_to_range(*term.selection(), term);
  if (!range) return std::nullopt;
  switch (term.selection()->kind) {
    case SelectionKind::Block: {
      std::string out;
      for (Line line = range->start.line; line <= range->end.line; line += 1) {
        const bool last = line == range->end.line;
        std::string row = line_to_string(term, line, range->start.column, range->end.column,
                                         last || range->start.column.value != 0);
        trim_trailing_space(row);
        out += row;
        if (!last) out.push_back('\n');
      }
      return out;
    }
    case SelectionKind::Lines: return text_in_range(term, range->start, range->end) + "\n";
    case SelectionKind::Simple:
    case SelectionKind::Semantic: return text_in_range(term, range->start, range->end);
  }
  return std::nullopt;
}

}  // namespace tivask::terminal
