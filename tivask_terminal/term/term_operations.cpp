// Cursor motion, editing, scrolling, scroll region, saved cursor, screen
// switch and graphic attributes of the terminal state.
#include <algorithm>

#include "base/log.h"
#include "tivask_terminal/term/log_targets.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

using log_target::kTerm;

namespace {
const char* name(ClearMode m) {
  switch (m) {
    case ClearMode::Below: return "Below";
    case ClearMode::Above: return "Above";
    case ClearMode::All: return "All";
    case ClearMode::Saved: return "Saved";
  }
  return "";
}
const char* name(LineClearMode m) {
  switch (m) {
    case LineClearMode::Right: return "Right";
    case LineClearMode::Left: return "Left";
    case LineClearMode::All: return "All";
  }
  return "";
}
}  // namespace

std::size_t Term::cursor_rel_line() const {
  const int32_t origin = any(mode_, TermMode::ORIGIN) ? scroll_region_.start.value : 0;
  return static_cast<std::size_t>(grid_.cursor.point.line.value - origin);
}

void Term::goto_pos(Line line, Column column) {
  discard_continuation();
  log::trace(kTerm, "Going to: line={}, col={}", line.value, column.value);
  int32_t offset = 0;
  int32_t lowest = static_cast<int32_t>(screen_lines()) - 1;
  if (any(mode_, TermMode::ORIGIN)) {
    offset = scroll_region_.start.value;
    lowest = scroll_region_.end.value - 1;
  }
  damage_cursor();
  const int64_t target = static_cast<int64_t>(line.value) + offset;
  grid_.cursor.point.line = Line(static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(target, lowest), 0)));
  grid_.cursor.point.column = Column(std::min<uint32_t>(column.value, last_column().value));
  damage_cursor();
  grid_.cursor.pending_wrap = false;
}

void Term::goto_line(Line line) {
  log::trace(kTerm, "Going to line: {}", line.value);
  goto_pos(line, grid_.cursor.point.column);
}

void Term::goto_column(Column column) {
  log::trace(kTerm, "Going to column: {}", column.value);
  goto_pos(Line(static_cast<int32_t>(cursor_rel_line())), column);
}

void Term::move_up(std::size_t n) {
  log::trace(kTerm, "Moving up: {}", n);
  goto_pos(Line(static_cast<int32_t>(static_cast<int64_t>(cursor_rel_line()) - static_cast<int64_t>(std::min<std::size_t>(n, 0xFFFF)))),
           grid_.cursor.point.column);
}

void Term::move_down(std::size_t n) {
  log::trace(kTerm, "Moving down: {}", n);
  goto_pos(Line(static_cast<int32_t>(cursor_rel_line() + std::min<std::size_t>(n, 0xFFFF))), grid_.cursor.point.column);
}

void Term::move_up_and_cr(std::size_t n) {
  log::trace(kTerm, "Moving up and cr: {}", n);
  goto_pos(Line(static_cast<int32_t>(static_cast<int64_t>(cursor_rel_line()) - static_cast<int64_t>(std::min<std::size_t>(n, 0xFFFF)))),
           Column(0));
}

void Term::move_down_and_cr(std::size_t n) {
  log::trace(kTerm, "Moving down and cr: {}", n);
  goto_pos(Line(static_cast<int32_t>(cursor_rel_line() + std::min<std::size_t>(n, 0xFFFF))), Column(0));
}

void Term::move_forward(std::size_t n) {
  discard_continuation();
  log::trace(kTerm, "Moving forward: {}", n);
  const std::size_t old = grid_.cursor.point.column.value;
  const std::size_t col = std::min(old + std::min<std::size_t>(n, columns()), columns() - 1);
  grid_.cursor.point.column = Column(static_cast<uint32_t>(col));
  damage_cursor_line(old, col);
  grid_.cursor.pending_wrap = false;
}

void Term::move_backward(std::size_t n) {
  discard_continuation();
  log::trace(kTerm, "Moving backward: {}", n);
  const std::size_t old = grid_.cursor.point.column.value;
  const std::size_t col = old > n ? old - n : 0;
  grid_.cursor.point.column = Column(static_cast<uint32_t>(col));
  damage_cursor_line(col, old);
  grid_.cursor.pending_wrap = false;
}

void Term::carriage_return() {
  discard_continuation();
  log::trace(kTerm, "Carriage return");
  damage_cursor_line(0, grid_.cursor.point.column.value);
  grid_.cursor.point.column = Column(0);
  grid_.cursor.pending_wrap = false;
}

void Term::linefeed() {
  discard_continuation();
  log::trace(kTerm, "Linefeed");
  const int32_t next = grid_.cursor.point.line.value + 1;
  if (next == scroll_region_.end.value) {
    scroll_up_relative(scroll_region_.start, 1);
  } else if (next < static_cast<int32_t>(screen_lines())) {
    damage_cursor();
    grid_.cursor.point.line = Line(next);
    damage_cursor();
  }
}

void Term::wrap_line() {
  if (!any(mode_, TermMode::LINE_WRAP)) return;
  log::trace(kTerm, "Wrapping input");
  Cursor& cur = grid_.cursor;
  const int32_t next = cur.point.line.value + 1;
  Cell& cell = grid_.row(cur.point.line)[cur.point.column];
  if (next == scroll_region_.end.value || next < static_cast<int32_t>(screen_lines())) {
    cell.flags |= CellFlags::WRAPPED;
  } else {
    cell.flags &= ~(CellFlags::WRAPPED | CellFlags::LEADING_WIDE_SPACER);
  }
  if (next < scroll_region_.end.value) {
    damage_cursor();
    cur.point.line = Line(next);
  } else {
    linefeed();
  }
  grid_.cursor.point.column = Column(0);
  grid_.cursor.pending_wrap = false;
  damage_cursor();
}

void Term::backspace() {
  discard_continuation();
  log::trace(kTerm, "Backspace");
  Cursor& cur = grid_.cursor;
  if (cur.point.column.value > 0) {
    const std::size_t old = cur.point.column.value;
    cur.point.column -= 1;
    cur.pending_wrap = false;
    damage_cursor_line(cur.point.column.value, old);
  }
}

void Term::put_tab() {
  discard_continuation();
  Cursor& cur = grid_.cursor;
  if (cur.pending_wrap) {
    wrap_line();
    return;
  }
  if (cur.point.column.value >= columns()) return;
  Cell& cell = grid_.row(cur.point.line)[cur.point.column];
  if (cell.c == U' ') cell.c = U'\t';
  std::size_t col = cur.point.column.value + 1;
  while (col < columns() && !tabs_[col]) ++col;
  cur.point.column = Column(static_cast<uint32_t>(std::min(col, columns() - 1)));
}

void Term::move_forward_tabs(std::size_t n) {
  discard_continuation();
  log::trace(kTerm, "Moving forward {} tabs", n);
  const std::size_t old = grid_.cursor.point.column.value;
  std::size_t col = old;
  for (std::size_t k = 0; k < n && col + 1 < columns(); ++k) {
    ++col;
    while (col + 1 < columns() && !tabs_[col]) ++col;
  }
  grid_.cursor.point.column = Column(static_cast<uint32_t>(col));
  damage_cursor_line(old, col);
}

void Term::move_backward_tabs(std::size_t n) {
  discard_continuation();
  log::trace(kTerm, "Moving backward {} tabs", n);
  const std::size_t old = grid_.cursor.point.column.value;
  std::size_t col = old;
  for (std::size_t k = 0; k < n && col > 0; ++k) {
    std::size_t c = col;
    bool found = false;
    while (c > 0) {
      --c;
      if (tabs_[c]) {
        found = true;
        break;
      }
    }
    if (!found) break;
    col = c;
  }
  grid_.cursor.point.column = Column(static_cast<uint32_t>(col));
  damage_cursor_line(col, old);
}

void Term::set_horizontal_tabstop() {
  log::trace(kTerm, "Setting horizontal tabstop");
  tabs_[grid_.cursor.point.column.value] = true;
}

void Term::clear_tabs(TabClearMode mode) {
  log::trace(kTerm, "Clearing tabs: {}", mode == TabClearMode::Current ? "Current" : "All");
  if (mode == TabClearMode::Current) {
    tabs_[grid_.cursor.point.column.value] = false;
  } else {
    std::fill(tabs_.begin(), tabs_.end(), false);
  }
}

void Term::reverse_index() {
  discard_continuation();
  log::trace(kTerm, "Reversing index");
  if (grid_.cursor.point.line == scroll_region_.start) {
    scroll_down_relative(scroll_region_.start, 1);
  } else {
    damage_cursor();
    grid_.cursor.point.line = Line(std::max(grid_.cursor.point.line.value - 1, 0));
    damage_cursor();
  }
}

void Term::erase_cells(Line line, std::size_t from, std::size_t to) {
  Row& row = grid_.row(line);
  to = std::min(to, row.size());
  if (from >= to) return;
  row.raise_occ(to);
  const Cell& templ = grid_.cursor.templ;
  for (std::size_t i = from; i < to; ++i) row.raw(i).reset(templ);
}

void Term::drop_selection_if(Line first, Line last) {
  if (selection_ && selection_->intersects_lines(first, last)) selection_.reset();
}

void Term::clear_line(LineClearMode mode) {
  discard_continuation();
  log::trace(kTerm, "Clearing line: {}", name(mode));
  const Line line = grid_.cursor.point.line;
  const std::size_t col = grid_.cursor.point.column.value;
  std::size_t from = 0, to = 0;
  switch (mode) {
    case LineClearMode::Right:
      if (grid_.cursor.pending_wrap) return;
      from = col;
      to = columns();
      break;
    case LineClearMode::Left:
      from = 0;
      to = col + 1;
      break;
    case LineClearMode::All:
      from = 0;
      to = columns();
      break;
  }
  erase_cells(line, from, to);
  damage_cursor_line(from, std::min(to, columns()) - 1);
  drop_selection_if(line, line);
}

void Term::erase_chars(std::size_t n) {
  discard_continuation();
  const std::size_t col = grid_.cursor.point.column.value;
  log::trace(kTerm, "Erasing chars: count={}, col={}", n, col);
  const std::size_t end = std::min(col + std::min(n, columns()), columns());
  erase_cells(grid_.cursor.point.line, col, end);
  if (end > col) damage_cursor_line(col, end - 1);
}

void Term::insert_blank(std::size_t n) {
  discard_continuation();
  const std::size_t col = grid_.cursor.point.column.value;
  const std::size_t count = std::min(n, columns() - col);
  Row& row = grid_.row(grid_.cursor.point.line);
  CellVector& cells = row.cells();
  for (std::size_t i = columns() - count; i-- > col;) std::swap(cells[i], cells[i + count]);
  row.set_occ(row.size());
  for (std::size_t i = col; i < col + count; ++i) cells[i].reset(grid_.cursor.templ);
  damage_cursor_line(0, columns() - 1);
}

void Term::delete_chars(std::size_t n) {
  discard_continuation();
  const std::size_t col = grid_.cursor.point.column.value;
  const std::size_t count = std::min(n, columns() - col);
  const std::size_t end = std::min(col + count, columns() - 1);
  Row& row = grid_.row(grid_.cursor.point.line);
  CellVector& cells = row.cells();
  for (std::size_t off = 0; off < columns() - end; ++off) std::swap(cells[col + off], cells[end + off]);
  for (std::size_t i = columns() - count; i < columns(); ++i) cells[i].reset(grid_.cursor.templ);
  row.set_occ(row.size());
  damage_cursor_line(0, columns() - 1);
}

void Term::insert_blank_lines(std::size_t n) {
  log::trace(kTerm, "Inserting blank {} lines", n);
  const Line line = grid_.cursor.point.line;
  if (scroll_region_.start <= line && line < scroll_region_.end) scroll_down_relative(line, n);
}

void Term::delete_lines(std::size_t n) {
  const Line line = grid_.cursor.point.line;
  const std::size_t count = std::min<std::size_t>(n, screen_lines() - static_cast<std::size_t>(line.value));
  log::trace(kTerm, "Deleting {} lines", count);
  if (count > 0 && scroll_region_.start <= line && line < scroll_region_.end) scroll_up_relative(line, count);
}

void Term::scroll_up_relative(Line origin, std::size_t n) {
  discard_continuation();
  log::trace(kTerm, "Scrolling up relative: origin={}, lines={}", origin.value, n);
  const std::size_t count = std::min<std::size_t>(n, static_cast<std::size_t>(scroll_region_.length()));
  const LineRange range{origin, scroll_region_.end};
  rotate_selection(range, -static_cast<int32_t>(count));
  grid_.scroll_up(range, count);
  const int32_t top = origin.value == 0 ? -static_cast<int32_t>(grid_.display_offset()) : origin.value;
  if (top <= vi_mode_cursor_.line.value && vi_mode_cursor_.line < scroll_region_.end)
    vi_mode_cursor_.line = Line(std::max(vi_mode_cursor_.line.value - static_cast<int32_t>(count), top));
  damage_.mark_fully_damaged();
}

void Term::scroll_down_relative(Line origin, std::size_t n) {
  discard_continuation();
  log::trace(kTerm, "Scrolling down relative: origin={}, lines={}", origin.value, n);
  const std::size_t count = std::min({n, static_cast<std::size_t>(scroll_region_.length()),
                                      static_cast<std::size_t>(std::max(scroll_region_.end.value - origin.value, 0))});
  rotate_selection(LineRange{origin, scroll_region_.end}, static_cast<int32_t>(count));
  if (origin <= vi_mode_cursor_.line && vi_mode_cursor_.line < scroll_region_.end)
    vi_mode_cursor_.line =
        Line(std::min(vi_mode_cursor_.line.value + static_cast<int32_t>(count), scroll_region_.end.value - 1));
  grid_.scroll_down(LineRange{origin, scroll_region_.end}, count);
  damage_.mark_fully_damaged();
}

void Term::set_scrolling_region(std::size_t top, std::optional<std::size_t> bottom) {
  const std::size_t b = bottom.value_or(screen_lines());
  if (top >= b) {
    log::debug(kTerm, "Invalid scrolling region: ({};{})", top, b);
    return;
  }
  const std::size_t start = top - 1;
  const std::size_t end = b;
  log::trace(kTerm, "Setting scrolling region: ({};{})", start, end);
  scroll_region_.start = Line(static_cast<int32_t>(std::min(start, screen_lines())));
  scroll_region_.end = Line(static_cast<int32_t>(std::min(end, screen_lines())));
  goto_pos(Line(0), Column(0));
}

void Term::screen_alignment_pattern() {
  discard_continuation();
  log::trace(kTerm, "Decalnning");
  for (int32_t l = 0; l < static_cast<int32_t>(screen_lines()); ++l) {
    Row& row = grid_.row(Line(l));
    for (std::size_t i = 0; i < row.size(); ++i) {
      Cell& cell = row.raw(i);
      cell = Cell{};
      cell.c = U'E';
    }
    row.set_occ(row.size());
  }
  damage_.mark_fully_damaged();
}

void Term::clear_screen(ClearMode mode) {
  discard_continuation();
  log::trace(log_target::kClear, "Clearing screen: {}", name(mode));
  if (redraw_anchor_.window_open) {
    if (mode == ClearMode::All) redraw_anchor_.screen_cleared = true;
    if (mode == ClearMode::Saved) redraw_anchor_.scrollback_cleared = true;
  }
  const Line cursor_line = grid_.cursor.point.line;
  const std::size_t col = grid_.cursor.point.column.value;
  const int32_t lines = static_cast<int32_t>(screen_lines());
  switch (mode) {
    case ClearMode::Below: {
      Row& row = grid_.row(cursor_line);
      for (std::size_t i = col; i < row.size(); ++i) row.raw(i).reset(grid_.cursor.templ);
      row.set_occ(row.size());
      for (int32_t l = cursor_line.value + 1; l < lines; ++l) grid_.row(Line(l)).reset(grid_.cursor.templ);
      drop_selection_if(cursor_line, Line(lines - 1));
      break;
    }
    case ClearMode::Above: {
      for (int32_t l = 0; l < cursor_line.value; ++l) grid_.row(Line(l)).reset(grid_.cursor.templ);
      erase_cells(cursor_line, 0, std::min(col + 1, columns()));
      drop_selection_if(Line(0), cursor_line);
      break;
    }
    case ClearMode::All: {
      if (any(mode_, TermMode::ALT_SCREEN)) {
        grid_.reset_screen();
      } else {
        // Push the used part of the screen into the history.
        const std::size_t old_offset = grid_.display_offset();
        int32_t stop_line = 0;
        bool found = false;
        for (int32_t l = lines - 1; l >= 0 && !found; --l) {
          const Row& row = grid_.row(Line(l));
          for (std::size_t i = row.size(); i-- > 0;) {
            if (!row.at(i).is_empty()) {
              stop_line = l;
              found = true;
              break;
            }
          }
        }
        if (!found) stop_line = history_size() > 0 ? -1 : 0;
        const std::size_t count = static_cast<std::size_t>(stop_line + 1);
        if (count > 0) {
          grid_.scroll_up(LineRange{Line(0), Line(lines)}, count);
          for (int32_t l = 0; l < lines - static_cast<int32_t>(count); ++l) grid_.row(Line(l)).reset(grid_.cursor.templ);
        }
        const int32_t grown = static_cast<int32_t>(grid_.display_offset()) - static_cast<int32_t>(old_offset);
        vi_mode_cursor_.line = Line(std::clamp(vi_mode_cursor_.line.value - grown,
                                               -static_cast<int32_t>(history_size()), lines - 1));
      }
      selection_.reset();
      break;
    }
    case ClearMode::Saved: {
      next_reading_epoch();
      if (history_size() > 0) {
        grid_.clear_history();
        vi_mode_cursor_.line = Line(std::clamp(vi_mode_cursor_.line.value, 0, lines - 1));
        if (selection_ && std::min(selection_->start.point.line, selection_->end.point.line).value < 0)
          selection_.reset();
      }
      apply_pending_history();
      break;
    }
  }
  damage_.mark_fully_damaged();
}

void Term::save_cursor_position() {
  log::trace(kTerm, "Saving cursor position");
  grid_.saved_cursor = grid_.cursor;
}

void Term::restore_cursor_position() {
  discard_continuation();
  log::trace(kTerm, "Restoring cursor position");
  damage_cursor();
  grid_.cursor = grid_.saved_cursor;
  damage_cursor();
}

void Term::swap_alternate_screen() {
  ++mode_generation_;
  drop_redraw_anchor();
  discard_continuation();
  next_reading_epoch();
  const bool entering = !any(mode_, TermMode::ALT_SCREEN);
  if (entering) {
    inactive_grid_.cursor = grid_.cursor;
    grid_.saved_cursor = grid_.cursor;
    inactive_grid_.reset_screen();
  }
  std::swap(keyboard_mode_stack_, inactive_keyboard_mode_stack_);
  set_keyboard_flags(keyboard_mode_stack_.empty() ? 0 : keyboard_mode_stack_.back());
  std::swap(grid_, inactive_grid_);
  mode_ ^= TermMode::ALT_SCREEN;
  selection_.reset();
  damage_.mark_fully_damaged();
}

void Term::configure_charset(std::size_t slot, Charset charset) {
  log::trace(kTerm, "Configuring charset G{} as {}", slot,
             charset == Charset::Ascii ? "Ascii" : "SpecialCharacterAndLineDrawing");
  grid_.cursor.charsets[slot & 3] = charset;
}

void Term::set_active_charset(uint8_t slot) {
  log::trace(kTerm, "Setting active charset G{}", slot);
  active_charset_ = slot & 3;
}

void Term::set_keypad_application_mode(bool on) {
  if (on) {
    log::trace(kTerm, "Setting keypad application mode");
    mode_ |= TermMode::APP_KEYPAD;
  } else {
    log::trace(kTerm, "Unsetting keypad application mode");
    mode_ &= ~TermMode::APP_KEYPAD;
  }
}

void Term::rotate_selection(LineRange range, int32_t delta) {
  if (!selection_ || delta == 0) return;
  Selection& sel = *selection_;
  const int32_t bottommost = static_cast<int32_t>(screen_lines()) - 1;
  const int32_t top = range.start.value;
  const int32_t bottom = range.end.value;
  const bool block = sel.kind == SelectionKind::Block;
  SelectionAnchor* upper = &sel.start;
  SelectionAnchor* lower = &sel.end;
  if (lower->point < upper->point) std::swap(upper, lower);
  auto in_range = [&](int32_t line) { return (line >= top || top == 0) && line < bottom; };

  if (in_range(upper->point.line.value)) {
    upper->point.line = Line(std::min(upper->point.line.value + delta, bottommost));
    if (upper->point.line.value >= bottom && lower->point.line.value >= bottom) {
      selection_.reset();
      return;
    }
    if (upper->point.line.value < top && top != 0) {
      upper->point.line = Line(top);
      if (!block) {
        upper->point.column = Column(0);
        upper->side = Side::Left;
      }
    }
  }
  if (in_range(lower->point.line.value)) {
    lower->point.line = Line(std::min(lower->point.line.value + delta, bottommost));
    if (lower->point.line < upper->point.line) {
      selection_.reset();
      return;
    }
    if (lower->point.line.value >= bottom) {
      lower->point.line = Line(bottom - 1);
      if (!block) {
        lower->point.column = last_column();
        lower->side = Side::Right;
      }
    }
  }
}

}  // namespace tivask::terminal
