// Saving the history above an idle prompt, and applying a saved one.
#include <algorithm>
#include <limits>

#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

namespace {

constexpr uint64_t kCellCost = 24;
constexpr uint64_t kZeroWidthCost = 4;

uint64_t add_saturating(uint64_t a, uint64_t b) {
  return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max() : a + b;
}

bool is_default_cell(const Cell& c) {
  static const Cell kDefault;
  return c.c == kDefault.c && c.fg == kDefault.fg && c.bg == kDefault.bg && c.flags == kDefault.flags && !c.extra;
}

uint64_t row_cost(const Row& row, std::size_t kept) {
  uint64_t cost = kCellCost * (static_cast<uint64_t>(kept) + 1);
  for (std::size_t i = 0; i < kept; ++i) {
    const Cell& c = row.at(i);
    if (!c.extra) continue;
    if (const auto* zw = c.zerowidth()) cost = add_saturating(cost, kZeroWidthCost * zw->size());
    if (const auto& link = c.extra->hyperlink) cost = add_saturating(cost, link->id.size() + link->uri.size());
  }
  return cost;
}

}  // namespace

void Term::note_prompt_start() {
  apply_pending_history();
  prompt_.at_prompt = true;
  prompt_.input_start.reset();
  const Point cursor = grid_.cursor.point;
  prompt_.prompt_lines.push_back(grid_.absolute_line(Line(std::max(cursor.line.value, 0))));
  if (prompt_.prompt_lines.size() > PromptTracking::kMaxPromptLines) prompt_.prompt_lines.pop_front();
}

void Term::note_command_start() {
  const Cursor& c = grid_.cursor;
  const uint64_t line = grid_.absolute_line(Line(std::max(c.point.line.value, 0)));
  prompt_.input_start = c.pending_wrap ? AbsolutePoint{line + 1, 0} : AbsolutePoint{line, c.point.column.value};
}

void Term::note_command_executed() {
  prompt_.at_prompt = false;
  prompt_.busy = false;
  prompt_.input_start.reset();
}

void Term::note_command_finished() {
  prompt_.at_prompt = false;
  prompt_.input_start.reset();
}

std::optional<Line> Term::history_anchor() const {
  if (!prompt_.at_prompt || prompt_.busy) return std::nullopt;
  if (any(mode_, TermMode::ALT_SCREEN) || !prompt_.input_start) return std::nullopt;
  const AbsolutePoint input = *prompt_.input_start;
  const uint64_t dropped = grid_.dropped_lines();
  if (input.column >= columns() || input.line < dropped) return std::nullopt;
  const Cursor& cursor = grid_.cursor;
  const int64_t first_screen = static_cast<int64_t>(dropped + history_size());
  int64_t input_row = static_cast<int64_t>(input.line) - first_screen;
  std::size_t input_column = input.column;
  const uint64_t cursor_line = grid_.absolute_line(cursor.point.line);
  if (cursor.pending_wrap && input.column == 0 && input.line == cursor_line + 1) {
    input_row = cursor.point.line.value;
    input_column = columns();
  } else if (input_row < topmost_line().value || input_row > bottommost_line().value) {
    return std::nullopt;
  }
  if (any(mode_, TermMode::VI)) return std::nullopt;
  const std::size_t cursor_column = cursor.pending_wrap ? columns() : cursor.point.column.value;
  if (cursor.point.line.value != input_row || input_column != cursor_column) return std::nullopt;
  const Row& row = grid_.row(Line(static_cast<int32_t>(input_row)));
  for (std::size_t i = std::min(input_column, columns()); i < row.size(); ++i)
    if (row.at(i).c != U' ' || row.at(i).extra) return std::nullopt;
  if (prompt_.prompt_lines.empty()) return std::nullopt;
  const int64_t prompt_line = static_cast<int64_t>(prompt_.prompt_lines.back()) - first_screen;
  if (prompt_line < topmost_line().value || prompt_line > input_row) return std::nullopt;
  return Line(static_cast<int32_t>(prompt_line));
}

std::optional<HistorySnapshot> Term::snapshot_history(uint64_t budget) const {
  const std::optional<Line> prompt = history_anchor();
  if (!prompt) return std::nullopt;
  HistorySnapshot snapshot;
  snapshot.columns = columns();
  uint64_t used = 0;
  for (int32_t l = prompt->value - 1; l >= topmost_line().value; --l) {
    const Row& row = grid_.row(Line(l));
    std::size_t kept = row.size();
    while (kept > 0 && is_default_cell(row.at(kept - 1))) --kept;
    const uint64_t cost = row_cost(row, kept);
    if (budget - std::min(used, budget) < cost) {
      snapshot.truncated = true;
      break;
    }
    std::vector<Cell> cells(row.cells().begin(), row.cells().begin() + static_cast<std::ptrdiff_t>(kept));
    for (Cell& c : cells) c.strip_attachments();
    snapshot.rows.push_back(std::move(cells));
    used += cost;
  }
  std::reverse(snapshot.rows.begin(), snapshot.rows.end());
  return snapshot;
}

void Term::set_pending_history(HistorySnapshot snapshot) { pending_history_ = std::move(snapshot); }

void Term::apply_pending_history() {
  if (any(mode_, TermMode::ALT_SCREEN) || !pending_history_) return;
  HistorySnapshot snapshot = std::move(*pending_history_);
  pending_history_.reset();
  grid_.restore_history(snapshot.columns, std::move(snapshot.rows));
  damage_.mark_fully_damaged();
}

}  // namespace tivask::terminal
