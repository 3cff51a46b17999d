// Grid::resize: height changes move rows between history and screen; width
// changes re-join and re-split wrapped rows (reflow) and put the cursor back
// at the same place in its text.
#include <algorithm>
#include <utility>

#include "tivask_terminal/grid/grid.h"

namespace tivask::terminal {

namespace {

bool ends_wrapped(const Row& row) { return row.size() > 0 && row.last().has(CellFlags::WRAPPED); }

// A row's length in text cells: a trailing placeholder of a wide character
// that moved to the next row does not count.
std::size_t text_length(const Row& row) {
  const std::size_t n = row.size();
  return n > 0 && row.last().has(CellFlags::LEADING_WIDE_SPACER) ? n - 1 : n;
}

Cell leading_spacer() {
  Cell c;
  c.flags = CellFlags::LEADING_WIDE_SPACER;
  return c;
}

}  // namespace

void Grid::resize(bool reflow, bool anchored, std::size_t lines, std::size_t columns) {
  lines = std::max<std::size_t>(lines, 1);
  columns = std::max<std::size_t>(columns, 1);
  // Every cell made or reset while resizing is a default cell.
  Cell templ = std::exchange(cursor.templ, Cell{});
  if (lines > lines_) grow_lines(anchored, lines);
  if (lines < lines_) shrink_lines(anchored, lines);
  if (columns > columns_) grow_columns(reflow, columns);
  if (columns < columns_) shrink_columns(reflow, columns);
  cursor.templ = std::move(templ);
}

void Grid::shrink_lines(bool anchored, std::size_t target) {
  const int64_t old_lines = static_cast<int64_t>(lines_);
  const int64_t t = static_cast<int64_t>(target);
  const int64_t c = std::clamp<int64_t>(cursor.point.line.value, 0, old_lines - 1);
  int64_t r = std::max<int64_t>(c + 1 - t, 0);
  if (anchored) {
    int64_t b = 0;
    for (int64_t l = old_lines - 1; l >= 0; --l) {
      if (!raw[Line(static_cast<int32_t>(l))].is_clear()) {
        b = l;
        break;
      }
    }
    r = std::max(r, std::min(c, std::max<int64_t>(std::max(c, b) + 1 - t, 0)));
  }
  if (r > 0) {
    scroll_up(LineRange{Line(0), Line(static_cast<int32_t>(old_lines))}, static_cast<std::size_t>(r));
    cursor.point.line = Line(static_cast<int32_t>(std::max<int64_t>(std::min(t - 1, c - r), 0)));
  }
  saved_cursor.point.line = Line(std::min(saved_cursor.point.line.value, static_cast<int32_t>(t - 1)));
  // The rows below the new screen leave the bottom of the active range.
  const std::size_t removed = lines_ - target;
  raw.rotate(static_cast<int64_t>(removed));
  raw.set_visible_lines(target);
  raw.shrink_lines(removed);
  lines_ = target;
}

void Grid::grow_lines(bool anchored, std::size_t target) {
  const std::size_t k = target - lines_;
  const std::size_t m = anchored ? 0 : std::min(k, history_size());
  // Blank rows enter at the bottom for what the history cannot supply; the
  // rest of the new screen is the newest history rows.
  const std::size_t blank = k - m;
  if (blank > 0) {
    raw.initialize(blank, columns_);
    raw.rotate(-static_cast<int64_t>(blank));
    for (std::size_t i = 0; i < blank; ++i) {
      Row& row = raw[Line(static_cast<int32_t>(raw.visible_lines() - 1 - i))];
      if (row.size() != columns_) row = Row(columns_);
      row.reset(cursor.templ);
    }
  }
  raw.set_visible_lines(target);
  lines_ = target;
  cursor.point.line += static_cast<int32_t>(m);
  saved_cursor.point.line += static_cast<int32_t>(m);
  display_offset_ = std::min(display_offset_ > k ? display_offset_ - k : 0, history_size());
}

void Grid::shrink_columns(bool reflow, std::size_t w) {
  const std::optional<TextPosition> position = reflow ? take_text_position() : std::nullopt;
  raw.rezero();
  std::vector<Row> rows = raw.take_all();
  std::vector<Row> out;
  out.reserve(rows.size() + rows.size() / 4);
  CellVector carried;
  const int64_t lines = static_cast<int64_t>(lines_);
  auto cursor_index = [&] { return lines - 1 - cursor.point.line.value; };

  for (int64_t idx = static_cast<int64_t>(rows.size()) - 1; idx >= 0; --idx) {
    Row row = std::move(rows[static_cast<std::size_t>(idx)]);
    if (!carried.empty()) {
      if (idx == cursor_index()) cursor.point.column += static_cast<uint32_t>(carried.size());
      row.prepend(std::move(carried));
      carried.clear();
    }
    while (true) {
      const bool is_cursor_row = idx == cursor_index();
      const std::size_t keep = reflow && is_cursor_row ? cursor.point.column.value + 1 : 0;
      CellVector cut = row.shrink(w, keep);
      if (cut.empty() && !(reflow && is_cursor_row && cursor.point.column.value >= w)) {
        out.push_back(std::move(row));
        break;
      }
      if (!reflow) {
        out.push_back(std::move(row));
        break;
      }
      // A wide character never splits; a single column cannot hold it at all.
      if (w >= 2 && row.size() == w && row.last().has(CellFlags::WIDE_CHAR)) {
        row.raise_occ(w);
        cut.insert(cut.begin(), std::move(row.raw(w - 1)));
        row.raw(w - 1) = leading_spacer();
      }
      if (!cut.empty() && cut.back().has(CellFlags::LEADING_WIDE_SPACER)) {
        if (cut.size() == 1) {
          row.raise_occ(w);
          row.raw(row.size() - 1).flags |= CellFlags::WRAPPED;
          out.push_back(std::move(row));
          break;
        }
        cut[cut.size() - 2].flags |= CellFlags::WRAPPED;
        cut.pop_back();
      }
      row.set_occ(row.size());
      if (row.size() > 0) row.raw(row.size() - 1).flags |= CellFlags::WRAPPED;
      out.push_back(std::move(row));
      if (!cut.empty() && idx >= 1 && cut.back().has(CellFlags::WRAPPED) && cut.size() < w) {
        cut.back().flags &= ~CellFlags::WRAPPED;
        carried = std::move(cut);
        break;
      }
      // The cut-off cells become a row of their own below.
      if (is_cursor_row) {
        if (cursor.point.column.value < w) {
          cursor.point.line = Line(std::max(cursor.point.line.value - 1, 0));
        } else {
          cursor.point.column -= static_cast<uint32_t>(w);
        }
      } else if (idx > cursor_index()) {
        cursor.point.line = Line(std::max(cursor.point.line.value - 1, 0));
      }
      const std::size_t occupied = cut.size();
      Row next;
      next.cells() = std::move(cut);
      next.grow(w);
      next.set_occ(std::min(occupied, w));
      if (static_cast<std::size_t>(idx) < display_offset_) ++display_offset_;
      row = std::move(next);
    }
  }
  std::reverse(out.begin(), out.end());
  if (out.size() > lines_ + max_scroll_limit_) out.resize(lines_ + max_scroll_limit_);
  raw.replace_inner(std::move(out));
  columns_ = w;
  display_offset_ = std::min(display_offset_, history_size());

  if (!reflow) {
    cursor.point.column = Column(std::min<uint32_t>(cursor.point.column.value, static_cast<uint32_t>(w - 1)));
  } else if (cursor.point.column.value == w && cursor.point.line.value >= 0 &&
             !row(cursor.point.line).at(w - 1).has(CellFlags::WRAPPED)) {
    cursor.pending_wrap = true;
    cursor.point.column = Column(static_cast<uint32_t>(w - 1));
  } else {
    cursor.point = clamp_to_boundary(cursor.point.line.value, cursor.point.column.value, Boundary::Cursor);
  }
  saved_cursor.point.column = Column(std::min<uint32_t>(saved_cursor.point.column.value, static_cast<uint32_t>(w - 1)));
  if (position) restore_text_position(*position);
}

void Grid::grow_columns(bool reflow, std::size_t w) {
  reflow = reflow && reflow_on_grow;
  std::optional<TextPosition> position = reflow ? take_text_position() : std::nullopt;
  raw.rezero();
  std::vector<Row> rows = raw.take_all();
  std::vector<Row> out;
  out.reserve(rows.size());
  const int64_t lines = static_cast<int64_t>(lines_);
  auto cursor_index = [&] { return lines - 1 - cursor.point.line.value; };
  int64_t line_delta = 0;

  for (int64_t idx = static_cast<int64_t>(rows.size()) - 1; idx >= 0; --idx) {
    Row row = std::move(rows[static_cast<std::size_t>(idx)]);
    const bool joins = reflow && !out.empty() && out.back().size() >= 1 && out.back().size() < w &&
                       out.back().last().has(CellFlags::WRAPPED);
    if (!joins) {
      out.push_back(std::move(row));
      continue;
    }
    Row& above = out.back();
    above.set_occ(above.size());
    above.raw(above.size() - 1).flags &= ~CellFlags::WRAPPED;
    if (above.last().has(CellFlags::LEADING_WIDE_SPACER)) {
      above.cells().pop_back();
      above.set_occ(above.size());
    }
    std::size_t n = w - above.size();
    const std::size_t take = std::min(n, row.size());
    CellVector moved;
    if (take > 0 && row.at(take - 1).has(CellFlags::WIDE_CHAR)) {
      --n;
      moved = row.front_split_off(take - 1);
      moved.push_back(leading_spacer());
    } else {
      moved = row.front_split_off(take);
    }
    above.append(std::move(moved));

    const bool now_clear = row.is_clear();
    if (idx == cursor_index()) {
      Point target = sub_on_screen(cursor.point, n, w);
      if (target.column.value == 0 && now_clear) {
        cursor.pending_wrap = true;
        target = sub_on_screen(target, 1, w);
      }
      cursor.point.column = target.column;
      if (now_clear) {
        if (static_cast<std::size_t>(idx) < display_offset_) --display_offset_;
        continue;
      }
      line_delta += cursor.point.line.value - target.line.value;
    } else if (now_clear) {
      if (static_cast<std::size_t>(idx) < display_offset_) --display_offset_;
      if (idx > cursor_index()) cursor.point.line += 1;
      continue;
    }
    above.set_occ(above.size());
    above.raw(above.size() - 1).flags |= CellFlags::WRAPPED;
    out.push_back(std::move(row));
  }

  // Blank rows added or removed at the bottom are logical lines below the
  // cursor's text: the cursor is put back counting them.
  int64_t blank_rows_below = 0;
  if (out.size() < lines_) {
    cursor.point.line = Line(static_cast<int32_t>(
        std::max<int64_t>(static_cast<int64_t>(out.size()) + cursor.point.line.value - lines, 0)));
    blank_rows_below += static_cast<int64_t>(lines_ - out.size());
    while (out.size() < lines_) out.emplace_back(w);
  }
  if (line_delta != 0) {
    const int64_t count = static_cast<int64_t>(out.size());
    const int64_t below = lines - cursor.point.line.value - 1;
    const int64_t available = std::min(below, count - lines);
    const int64_t overflow = std::max<int64_t>(line_delta - available, 0);
    const int64_t remain = std::max<int64_t>(count + overflow - line_delta, 0);
    if (remain < count) {
      blank_rows_below -= count - remain;
      out.resize(static_cast<std::size_t>(remain));
    }
    cursor.point.line = Line(static_cast<int32_t>(std::max<int64_t>(cursor.point.line.value - overflow, 0)));
    if (out.size() < lines_) blank_rows_below += static_cast<int64_t>(lines_ - out.size());
    while (out.size() < lines_) out.emplace_back(w);
  }
  if (position) {
    position->lines_below =
        static_cast<std::size_t>(std::max<int64_t>(static_cast<int64_t>(position->lines_below) + blank_rows_below, 0));
  }
  std::reverse(out.begin(), out.end());
  for (Row& row : out) row.grow(w);
  raw.replace_inner(std::move(out));
  columns_ = w;
  display_offset_ = std::min(display_offset_, history_size());
  if (position) restore_text_position(*position);
}

Point Grid::sub_on_screen(Point p, std::size_t n, std::size_t w) const {
  const int64_t cols = static_cast<int64_t>(w);
  const int64_t col = p.column.value;
  const int64_t nn = static_cast<int64_t>(n);
  const int64_t line = p.line.value - (nn + cols - 1 - col) / cols;
  const int64_t column = ((col - nn) % cols + cols) % cols;
  if (line < 0) return Point(Line(0), Column(0));
  return Point(Line(static_cast<int32_t>(line)), Column(static_cast<uint32_t>(column)));
}

std::optional<Grid::TextPosition> Grid::take_text_position() {
  const int32_t line = cursor.point.line.value;
  if (line < 0 || line >= static_cast<int32_t>(lines_)) return std::nullopt;
  TextPosition pos;
  pos.offset = cursor.point.column.value + (cursor.pending_wrap ? 1 : 0);
  const int32_t top = topmost_line().value;
  for (int32_t l = line - 1; l >= top && ends_wrapped(raw[Line(l)]); --l) pos.offset += text_length(raw[Line(l)]);
  int32_t last = line;
  const int32_t bottom = static_cast<int32_t>(lines_) - 1;
  while (last < bottom && ends_wrapped(raw[Line(last)])) ++last;
  for (int32_t l = last + 1; l <= bottom; ++l)
    if (raw[Line(l)].size() == 0 || !ends_wrapped(raw[Line(l)])) ++pos.lines_below;
  if (cursor.pending_wrap) {
    cursor.pending_wrap = false;
    cursor.point.column += 1;
  }
  return pos;
}

void Grid::restore_text_position(const TextPosition& pos) {
  const int32_t top = topmost_line().value;
  int32_t l = static_cast<int32_t>(lines_) - 1;
  std::size_t ends = 0;
  while (true) {
    if (l < top) return;  // the text is gone; keep what the loop chose
    if (ends == pos.lines_below) break;
    const Row& row = raw[Line(l)];
    if (row.size() == 0 || !ends_wrapped(row)) ++ends;
    --l;
  }
  const int32_t last = l;
  int32_t first = last;
  while (first > top && ends_wrapped(raw[Line(first - 1)])) --first;
  std::size_t q = pos.offset;
  int32_t at = first;
  while (at != last && q >= text_length(raw[Line(at)])) {
    q -= text_length(raw[Line(at)]);
    ++at;
  }
  const std::size_t w = columns_;
  cursor.point.line = Line(std::max(at, 0));
  cursor.point.column = Column(static_cast<uint32_t>(std::min(q, w - 1)));
  cursor.pending_wrap = q > w - 1;
}

}  // namespace tivask::terminal
