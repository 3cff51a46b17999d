#include "tivask_terminal/term/redraw_anchor.h"

#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

namespace {

constexpr std::size_t kMaxCaptureColumns = 1024;
constexpr std::size_t kMaxResolveCells = 0x400000;
constexpr char32_t kHorizontal = U'\u2500';

bool is_rule_char(char32_t c) {
  switch (c) {
    case U'\u2500': case U'\u250C': case U'\u2510': case U'\u2514': case U'\u2518':
    case U'\u251C': case U'\u2524': case U'\u252C': case U'\u2534': case U'\u253C': return true;
    default: return false;
  }
}

}  // namespace

std::optional<std::u32string> row_signature(const Grid& grid, Line line) {
  const Row& row = grid.row(line);
  std::u32string out;
  bool space_pending = false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const Cell& cell = row.at(i);
    if (cell.has(CellFlags::WRAPPED)) return std::nullopt;
    if (cell.has(CellFlags::WIDE_SPACER) || cell.has(CellFlags::LEADING_WIDE_SPACER)) continue;
    if (cell.c == U' ' && !cell.extra) {
      if (!out.empty()) space_pending = true;
      continue;
    }
    if (space_pending) out += U' ';
    space_pending = false;
    out += cell.c;
    if (const auto* zw = cell.zerowidth()) out.append(zw->begin(), zw->end());
  }
  bool rule = out.find(kHorizontal) != std::u32string::npos;
  for (char32_t c : out) rule = rule && is_rule_char(c);
  if (rule) {
    std::u32string squeezed;
    for (char32_t c : out)
      if (!(c == kHorizontal && !squeezed.empty() && squeezed.back() == kHorizontal)) squeezed += c;
    out = std::move(squeezed);
  }
  return out;
}

void Term::set_redraw_anchoring(bool on) {
  redraw_anchor_.enabled = on;
  redraw_anchor_.rows.reset();
}

void Term::capture_redraw_anchor() {
  const bool was_open = redraw_anchor_.window_open;
  redraw_anchor_.rows.reset();
  redraw_anchor_.window_open = true;
  redraw_anchor_.screen_cleared = false;
  redraw_anchor_.scrollback_cleared = false;
  if (!redraw_anchor_.enabled || was_open || grid_.display_offset() == 0) return;
  if (any(mode_, TermMode::ALT_SCREEN | TermMode::VI) || selection_) return;
  if (columns() > kMaxCaptureColumns || screen_lines() < 3) return;
  const int32_t top = -static_cast<int32_t>(grid_.display_offset());
  std::array<std::u32string, 3> rows;
  bool all_empty = true;
  for (int32_t i = 0; i < 3; ++i) {
    std::optional<std::u32string> sig = row_signature(grid_, Line(top + i));
    if (!sig) return;
    all_empty = all_empty && sig->empty();
    rows[static_cast<std::size_t>(i)] = std::move(*sig);
  }
  if (all_empty) return;
  redraw_anchor_.rows = std::move(rows);
}

void Term::resolve_redraw_anchor() {
  std::optional<std::array<std::u32string, 3>> rows = std::move(redraw_anchor_.rows);
  const bool both_cleared = redraw_anchor_.screen_cleared && redraw_anchor_.scrollback_cleared;
  redraw_anchor_.rows.reset();
  redraw_anchor_.window_open = false;
  redraw_anchor_.screen_cleared = false;
  redraw_anchor_.scrollback_cleared = false;
  if (!rows || !both_cleared) return;
  if (any(mode_, TermMode::ALT_SCREEN | TermMode::VI) || selection_) return;
  if (grid_.total_lines() * columns() > kMaxResolveCells) return;
  const auto matches = [&](int32_t line, std::size_t i) {
    const std::optional<std::u32string> sig = row_signature(grid_, Line(line));
    return sig && *sig == (*rows)[i];
  };
  std::optional<int32_t> found;
  int matches_count = 0;
  const int32_t last = static_cast<int32_t>(screen_lines()) - 3;
  for (int32_t line = topmost_line().value; line <= last; ++line) {
    if (matches(line, 0) && matches(line + 1, 1) && matches(line + 2, 2)) {
      found = line;
      if (++matches_count > 1) return;
    }
  }
  if (!found || *found > 0) return;
  scroll_viewport(Scroll{Scroll::Kind::Bottom, 0});
  scroll_viewport(Scroll{Scroll::Kind::Delta, -*found});
}

}  // namespace tivask::terminal
