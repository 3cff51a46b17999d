#include "tivask_terminal/hints/hint_post_processor.h"

#include <algorithm>
#include <string>

#include "tivask_terminal/grid/grid.h"
#include "tivask_terminal/search/logical_line.h"
#include "tivask_terminal/search/regex_find.h"

namespace tivask::terminal {

namespace {

class Cells {
 public:
  explicit Cells(const Grid& grid) : grid_(grid) {}

  // The character shown at `p`: a wide character's spacer shows the character.
  char32_t at(Point p) const {
    const Cell& cell = grid_.cell(p);
    if (cell.has(CellFlags::WIDE_SPACER) && p.column.value > 0) return grid_.cell(Point(p.line, p.column - 1u)).c;
    return cell.c;
  }
  bool has_next(Point p) const { return p.line < grid_.bottommost_line() || p.column < grid_.last_column(); }
  Point next(Point p) const {
    return p.column < grid_.last_column() ? Point(p.line, p.column + 1u) : Point(p.line + 1, Column(0));
  }
  Point prev(Point p) const {
    return p.column.value > 0 ? Point(p.line, p.column - 1u) : Point(p.line - 1, grid_.last_column());
  }
  bool begins_logical_line(Point p) const {
    return p.column.value == 0 && (p.line == grid_.topmost_line() || !row_wraps(grid_, p.line - 1));
  }
  Line logical_line_start(Line line) const {
    while (line > grid_.topmost_line() && row_wraps(grid_, line - 1)) line -= 1;
    return line;
  }
  const Grid& grid() const { return grid_; }

 private:
  const Grid& grid_;
};

bool is_ascii_alnum(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'); }

bool is_host_char(char32_t c) { return is_ascii_alnum(c) || c == U'-' || c == U'.' || c == U'_'; }

bool is_white_space(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0; }

bool is_trailing_punctuation(char32_t c) {
  switch (c) {
    case U'!': case U'\'': case U'(': case U',': case U'.': case U':': case U';': case U'?': case U'[':
    case 0x2019: case 0x201D: case 0xFF01: case 0xFF09: case 0xFF0C: case 0xFF1B: case 0xFF1F:
    case 0x3001: case 0x3002: case 0x300B: case 0x3011:
      return true;
    default:
      return false;
  }
}

// user@host:/path at the start of a logical line: the start moves to the path.
bool skip_scp_prefix(const Cells& cells, Point& start, Point end) {
  if (!cells.begins_logical_line(start) || !is_ascii_alnum(cells.at(start))) return false;
  bool at_sign = false;
  for (Point p = start; p <= end && p.line.value < static_cast<int32_t>(cells.grid().screen_lines());) {
    const char32_t c = cells.at(p);
    if (c == U':' && at_sign) {
      if (!cells.has_next(p)) return false;
      const Point slash = cells.next(p);
      if (cells.at(slash) != U'/') return false;
      start = slash;
      return true;
    }
    if (!is_host_char(c) && c != U'@') return false;
    at_sign = at_sign || c == U'@';
    if (!cells.has_next(p)) return false;
    p = cells.next(p);
  }
  return false;
}

// A path that ran into a "user@host:path$" prompt keeps the path only.
bool ends_in_prompt(const Cells& cells, Point start, Point end) {
  const char32_t last = cells.at(end);
  const char32_t first = cells.at(start);
  if ((last != U'$' && last != U'#') || (first != U'/' && first != U'~') || cells.begins_logical_line(start))
    return false;
  if (cells.has_next(end) && !is_white_space(cells.at(cells.next(end)))) return false;
  std::u32string before;
  for (Point p(cells.logical_line_start(start.line), Column(0)); p < start; p = cells.next(p)) {
    const Cell& cell = cells.grid().cell(p);
    if (!cell.has(CellFlags::WIDE_SPACER) && !cell.has(CellFlags::LEADING_WIDE_SPACER)) before.push_back(cell.c);
  }
  while (!before.empty() && is_white_space(before.back())) before.pop_back();
  std::size_t word_start = before.size();
  while (word_start > 0 && !is_white_space(before[word_start - 1])) --word_start;
  std::u32string_view word(before);
  word = word.substr(word_start);
  if (word.size() < 4 || word.back() != U':') return false;
  word.remove_suffix(1);
  const std::size_t at = word.find(U'@');
  if (at == std::u32string_view::npos || at == 0 || at + 1 == word.size()) return false;
  const auto valid = [](std::u32string_view part) { return std::all_of(part.begin(), part.end(), is_host_char); };
  return valid(word.substr(0, at)) && valid(word.substr(at + 1));
}

// One refinement; nothing when nothing of the match is left.
std::optional<Match> refine(const Cells& cells, Match raw) {
  Point start = raw.start;
  Point end = raw.end;
  const bool scp = skip_scp_prefix(cells, start, end);
  if (!scp) {
    const char32_t quote = cells.at(start);
    if ((quote == U'"' || quote == U'\'') && start < end && cells.at(end) == quote) {
      const Point inner_start = cells.next(start);
      const Point inner_end = cells.prev(end);
      if (inner_start <= inner_end) return Match{inner_start, inner_end};
    }
  }

  int parens = 0;
  int brackets = 0;
  for (Point p = start; p <= end; p = cells.next(p)) {
    const char32_t c = cells.at(p);
    if (c == U'(') ++parens;
    if (c == U'[') ++brackets;
    int* open = c == U')' ? &parens : c == U']' ? &brackets : nullptr;
    if (open != nullptr) {
      if (*open == 0) {
        end = cells.prev(p);
        break;
      }
      --*open;
    }
    if (!cells.has_next(p)) break;
  }
  if (end < start) return std::nullopt;

  if (ends_in_prompt(cells, start, end)) {
    if (end == start) return std::nullopt;
    end = cells.prev(end);
  }
  while (start < end && is_trailing_punctuation(cells.at(end))) end = cells.prev(end);
  if (end < start) return std::nullopt;
  return Match{start, end};
}

}  // namespace

std::vector<Match> post_process(const Grid& grid, RegexSearch& search, Match raw) {
  const Cells cells(grid);
  search.line().clear();
  std::vector<Match> refined;
  Match current = raw;
  while (true) {
    const std::optional<Match> found = refine(cells, current);
    Point resume_after = current.start;
    if (found) {
      refined.push_back(*found);
      resume_after = found->end;
    }
    if (!cells.has_next(resume_after)) break;
    const Point resume = cells.next(resume_after);
    if (raw.end < resume) break;
    const std::optional<Match> again = search_detail::find_right(grid, search, resume, raw.end);
    if (!again) break;
    current = *again;
  }
  return refined;
}

}  // namespace tivask::terminal
