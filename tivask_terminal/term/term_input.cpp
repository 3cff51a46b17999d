// Printing characters: widths, grapheme joining, DEC special graphics,
// insert mode, automatic wrap and double-width cells.
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "tivask_terminal/term/term.h"
#include "tivask_terminal/unicode/char_width.h"

namespace tivask::terminal {

namespace {

// DEC special graphics for 0x5F..0x7E.
constexpr std::array<char32_t, 32> kDecSpecial = {
    U' ',      U'\u25C6', U'\u2592', U'\u2409', U'\u240C', U'\u240D', U'\u240A', U'\u00B0',
    U'\u00B1', U'\u2424', U'\u240B', U'\u2518', U'\u2510', U'\u250C', U'\u2514', U'\u253C',
    U'\u23BA', U'\u23BB', U'\u2500', U'\u23BC', U'\u23BD', U'\u251C', U'\u2524', U'\u2534',
    U'\u252C', U'\u2502', U'\u2264', U'\u2265', U'\u03C0', U'\u2260', U'\u00A3', U'\u00B7',
};

constexpr CellFlags kWideHalves = CellFlags::WIDE_CHAR | CellFlags::WIDE_SPACER;

// Undoes the left half of a double-width pair.
void dissolve_wide_cell(Cell& cell) {
  cell.flags &= ~CellFlags::WIDE_CHAR;
  cell.strip_attachments();
  cell.clear_zerowidth();
  cell.c = U' ';
}

// The cell a combining or joining character goes onto: the one left of the
// cursor (the cursor's own at column 0 or with a wrap pending), or the wide
// character whose spacer that is.
std::size_t cell_before(const Row& row, std::size_t col, bool pending_wrap) {
  if (!pending_wrap && col > 0) --col;
  if (row.at(col).has(CellFlags::WIDE_SPACER) && col > 0) --col;
  return col;
}

// Gives a cell the template's extras. Out of line: most cells and templates
// have none, and the release a change may take would crowd the printing loop.
[[gnu::noinline]] void set_extras(Cell& cell, const ExtrasRef& extras) { cell.extra = extras; }

}  // namespace

void Term::split_wide_pair_at_cursor() { split_wide_pair_at(grid_.cursor.point.column.value); }

void Term::split_wide_pair_at(std::size_t col) {
  const Line line = grid_.cursor.point.line;
  Row& row = grid_.row(line);
  const Cell& cell = row.at(col);
  if (!any(cell.flags, kWideHalves)) return;
  if (cell.has(CellFlags::WIDE_CHAR) && col + 1 < columns()) {
    row.raw(col + 1).flags &= ~CellFlags::WIDE_SPACER;
  } else if (col > 0) {
    dissolve_wide_cell(row.raw(col - 1));
  }
  if (col <= 1 && line > grid_.topmost_line()) {
    Row& above = grid_.row(line - 1);
    above.raw(above.size() - 1).flags &= ~CellFlags::LEADING_WIDE_SPACER;
  }
}

// Text repeats the same accents and emoji sequences; cells with equal extras
// share one record (it is copy-on-write), which spares an allocation per
// cell. The memo finds the record for the cell's record plus `c` without
// comparing contents; it holds both records, so neither changes meanwhile.
// Two ways per set, the more recent first. A record the memo holds as a base
// passed the checks of push_zero_width_missed(), and cannot have changed.
inline void Term::push_zero_width(Cell& cell, char32_t c) {
  const std::uintptr_t key = (reinterpret_cast<std::uintptr_t>(cell.extra.get()) >> 4) ^ c;
  static_assert(std::tuple_size_v<decltype(zero_width_memo_)> == 128);
  ZeroWidthMemo* set = &zero_width_memo_[((key * 0x9E3779B97F4A7C15ULL) >> 58) * 2];
  for (int way = 0; way < 2; ++way) {
    const ZeroWidthMemo& m = set[way];
    if (m.joined && m.c == c && m.base.same(cell.extra)) {
      cell.extra = m.joined;
      if (way == 1) std::swap(set[0], set[1]);
      return;
    }
  }
  push_zero_width_missed(cell, c, set);
}

void Term::push_zero_width_missed(Cell& cell, char32_t c, ZeroWidthMemo* set) {
  static const CellExtras kNone;
  const CellExtras& cur = cell.extra ? *cell.extra.get() : kNone;
  const std::size_t n = cur.zerowidth.size();
  // Endless combining characters must not grow a cell without bound.
  if (n >= kMaxZeroWidthPerCell) return;
  if (cur.image || cur.inline_link) return cell.push_zerowidth(c);
  set[1] = std::move(set[0]);
  ZeroWidthMemo& memo = set[0];
  memo.base = cell.extra;
  memo.c = c;
  for (const ExtrasRef& cached : zero_width_cache_) {
    const CellExtras* e = cached.get();
    if (e && e->zerowidth.size() == n + 1 && e->zerowidth[n] == c &&
        std::equal(cur.zerowidth.begin(), cur.zerowidth.end(), e->zerowidth.begin()) &&
        e->hyperlink == cur.hyperlink && e->underline_color == cur.underline_color && !e->inline_link && !e->image) {
      memo.joined = cached;
      cell.extra = cached;
      return;
    }
  }
  CellExtras wanted = cur;
  wanted.zerowidth.push_back(c);
  cell.extra = ExtrasRef(std::move(wanted));
  memo.joined = cell.extra;
  zero_width_cache_[zero_width_cache_next_++ % zero_width_cache_.size()] = cell.extra;
}

inline void Term::write_at_cursor(char32_t c) {
  const Cursor& cur = grid_.cursor;
  put_cell(grid_.row(cur.point.line), cur.point.column.value, map_charset(c), cur.templ.flags);
}

char32_t Term::map_charset(char32_t c) const {
  if (c >= 0x5F && c <= 0x7E && grid_.cursor.charsets[active_charset_] == Charset::DecSpecialGraphics)
    return kDecSpecial[c - 0x5F];
  return c;
}

inline void Term::put_cell(Row& row, std::size_t col, char32_t c, CellFlags flags) {
  Cell& cell = row[Column(static_cast<uint32_t>(col))];
  if (any(cell.flags, kWideHalves)) split_wide_pair_at(col);
  const Cell& t = grid_.cursor.templ;
  cell.write(CellPen(t.fg, t.bg, flags), c);
  cell.extra = t.extra;
}

void Term::input_ascii(std::string_view run) {
  // The common case: ASCII charset, no insert mode. Everything else takes
  // the general path character by character.
  Cursor& cur = grid_.cursor;
  const std::size_t cols = columns();
  while (!run.empty()) {
    if (cur.pending_wrap || any(mode_, TermMode::INSERT) || cur.charsets[active_charset_] != Charset::Ascii) {
      input(static_cast<unsigned char>(run.front()));
      run.remove_prefix(1);
      continue;
    }
    discard_continuation();
    Row& row = grid_.row(cur.point.line);
    std::size_t col = cur.point.column.value;
    const std::size_t n = std::min(cols - col, run.size());
    const std::size_t occ = row.occ();
    row.raise_occ(col + n);
    const Cell& t = cur.templ;
    const CellPen pen(t.fg, t.bg, t.flags);
    const bool template_extra = static_cast<bool>(t.extra);
    // Without template extras this loop only ever clears a cell's extras.
    Cell* cells = template_extra ? &row.raw(col) : row.cells_keeping_extras() + col;
    const char* text = run.data();
    // Cells from `occ` on are blank (no wide halves, no extras), so with a
    // template without extras only their text and attributes need writing.
    const std::size_t blank_from = template_extra ? n : std::clamp(occ, col, col + n) - col;
    std::size_t i = 0;
    for (; i < blank_from; ++i) {
      Cell& cell = cells[i];
      // Half of a wide character needs the careful path.
      if (any(cell.flags, CellFlags::WIDE_CHAR | CellFlags::WIDE_SPACER)) break;
      cell.write(pen, static_cast<unsigned char>(text[i]));
      if ((template_extra || cell.extra) && !cell.extra.same(t.extra)) cell.extra = t.extra;
    }
    if (i == blank_from) {
#pragma GCC unroll 4
      for (; i < n; ++i) cells[i].write(pen, static_cast<unsigned char>(text[i]));
    }
    col += i;
    run.remove_prefix(i);
    if (i < n) {
      cur.point.column = Column(static_cast<uint32_t>(col));
      input(static_cast<unsigned char>(run.front()));
      run.remove_prefix(1);
      continue;
    }
    if (col < cols) {
      cur.point.column = Column(static_cast<uint32_t>(col));
    } else {
      cur.point.column = Column(static_cast<uint32_t>(cols - 1));
      cur.pending_wrap = true;
    }
    note_last_printed();
  }
}

// A printable character of width `w` that joins no cluster.
[[gnu::always_inline]] inline void Term::place_char(char32_t c, int w) {
  discard_continuation();
  Cursor& cur = grid_.cursor;
  const std::size_t cols = columns();

  if (w == 0) {
    Row& row = grid_.row(cur.point.line);
    const std::size_t col = cell_before(row, cur.point.column.value, cur.pending_wrap);
    push_zero_width(row[Column(static_cast<uint32_t>(col))], c);
    return;
  }

  if (cur.pending_wrap) wrap_line();

  const std::size_t wu = static_cast<std::size_t>(w);
  if (any(mode_, TermMode::INSERT) && cur.point.column.value + wu < cols) {
    Row& row = grid_.row(cur.point.line);
    CellVector& cells = row.cells();
    for (std::size_t i = cols - wu; i-- > cur.point.column.value;) std::swap(cells[i], cells[i + wu]);
    row.set_occ(row.size());
  }

  if (w == 1) {
    write_at_cursor(c);
  } else if (cols < 2) {
    return;  // a double-width character can never fit
  } else {
    if (cur.point.column.value + 1 >= cols) {
      if (!any(mode_, TermMode::LINE_WRAP)) {
        cur.pending_wrap = true;
        return;
      }
      put_cell(grid_.row(cur.point.line), cur.point.column.value, U' ',
               cur.templ.flags | CellFlags::LEADING_WIDE_SPACER);
      wrap_line();
      if (any(mode_, TermMode::INSERT)) insert_blank(2);
    }
    Row& row = grid_.row(cur.point.line);
    const std::size_t col = cur.point.column.value;
    put_cell(row, col, c, cur.templ.flags | CellFlags::WIDE_CHAR);
    cur.point.column += 1;
    put_cell(row, col + 1, U' ', (cur.templ.flags & ~kWideHalves) | CellFlags::WIDE_SPACER);
  }

  if (cur.point.column.value + 1 < cols) {
    cur.point.column += 1;
  } else {
    cur.pending_wrap = true;
  }
  note_last_printed();
}

// A character from U+00A0 on: it may join the cluster before it.
[[gnu::always_inline]] inline void Term::input_non_ascii(char32_t c) {
  const int w = char_width(c);
  if ((c > 0xFFFF || join_state_ || w == 0) && try_join_cluster(c, w)) return;
  place_char(c, w);
}

void Term::input(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return;
  if (c < 0x7F) return place_char(c, 1);
  input_non_ascii(c);
}

// One call for a run of characters, the parser's hand-off of text beyond
// ASCII with the short ASCII stretches between: characters that start a cell
// of their own go in batches, the others one by one.
void Term::input_run(std::u32string_view run) {
  while (!run.empty()) {
    const PlacedRun placed = place_run(run);
    run.remove_prefix(placed.taken);
    if (run.empty()) return;
    if (!placed.stopped) continue;
    const char32_t c = run.front();
    run.remove_prefix(1);
    if (c < 0xA0) {
      input(c);
    } else {
      input_non_ascii(c);
    }
  }
}

// Places the leading characters of `run` that input() would place without
// wrapping, inserting or splitting a double-width pair, in one loop that
// keeps the row and column at hand; combining characters go onto the cell
// before, and a character that may join an emoji cluster goes through the
// joining proper (the batch ends only when that moved the cursor). Returns
// how many it took, and whether the next one needs the general path.
Term::PlacedRun Term::place_run(std::u32string_view run) {
  Cursor& cur = grid_.cursor;
  if (cur.pending_wrap || any(mode_, TermMode::INSERT)) return {0, true};
  const std::size_t cols = columns();
  const bool dec_graphics = cur.charsets[active_charset_] == Charset::DecSpecialGraphics;
  const Line line = cur.point.line;
  Row& row = grid_.row(line);
  const Cell& t = cur.templ;
  const bool template_extra = static_cast<bool>(t.extra);
  // Extras come only from the template and from combining characters,
  // which take the row's writing access.
  Cell* const cells = template_extra ? row.cells().data() : row.cells_keeping_extras();
  // Cells from here on are blank (no wide halves, no extras) until written.
  std::size_t blank_from = row.occ();
  const CellPen narrow(t.fg, t.bg, t.flags);
  const CellPen wide(t.fg, t.bg, t.flags | CellFlags::WIDE_CHAR);
  const CellPen spacer(t.fg, t.bg, (t.flags & ~kWideHalves) | CellFlags::WIDE_SPACER);
  std::size_t col = cur.point.column.value;
  // The character of the cell the next character would join, as
  // try_join_cluster() finds it (only right after printing there; it joins
  // only an emoji, looked up when a character could join it).
  const CharProperties props;
  const bool just_printed = last_printed_ && last_printed_->line == cur.point.line &&
                            last_printed_->column == cur.point.column && !last_printed_->pending_wrap;
  char32_t join_candidate = just_printed ? cells[cell_before(row, col, false)].c : 0;
  // Whether the last thing done was placing a character (else the record of
  // the last printed position is gone).
  bool placed_last = false;
  // A cluster being joined may take any character beyond ASCII: those go
  // the general way until a character starts a cell of its own.
  bool joining = join_state_.has_value();
  std::size_t i = 0;
  std::size_t finished = 0;  // characters whose effects on the cursor are done
  const auto finish = [&] {
    if (i == finished) return;
    finished = i;
    discard_continuation();
    row.raise_occ(col);
    cur.point.column = Column(static_cast<uint32_t>(col));
    if (placed_last) note_last_printed();
  };
  // What input() does with a character that may join the emoji printed just
  // before it (try_join_cluster() would find nothing else to refuse). The
  // batch goes on after a join that left the cursor where it was.
  // Inline at each use: as a call, with the loop's state reached through
  // its captures, it cost a quarter of a join.
  const auto join = [&](char32_t c, int w) __attribute__((always_inline)) {
    finish();
    finished = i + 1;
    if (!join_cluster(row, cell_before(row, col, false), c, w)) {
      place_char(c, w);
      return false;
    }
    joining = true;
    // The joined cell may be the one at the cursor (at the start of a row).
    blank_from = std::max(blank_from, col + 2);
    return cur.point.line == line && cur.point.column.value == col && !cur.pending_wrap;
  };
  // Without a charset to map or template extras, characters going into
  // cells never written take a tighter loop, with its state in registers;
  // whatever else may happen goes to the full loop below.
  const bool plain = !dec_graphics && !template_extra;
  for (; i < run.size(); ++i) {
    if (plain && !joining && col >= blank_from) {
      std::size_t j = i, k = col;
      char32_t last = join_candidate;
      for (; j < run.size(); ++j) {
        const char32_t c = run[j];
        if (c < 0x7F) {
          if (c < 0x20 || k + 1 >= cols) break;
          cells[k].write(narrow, c);
          k += 1;
        } else {
          if (c < 0xA0 || c >= char_properties::kEnd) break;
          const int w = props.width(c);
          // Zero-width characters and emoji that may join the one before
          // go the full way.
          if (w == 0 || (c > 0xFFFF && props.emoji(c) && props.emoji(last)) || k + static_cast<std::size_t>(w) >= cols)
            break;
          if (w == 1) {
            cells[k].write(narrow, c);
          } else {
            cells[k].write(wide, c);
            cells[k + 1].write(spacer, U' ');
          }
          k += static_cast<std::size_t>(w);
        }
        last = c;
      }
      if (j != i) {
        i = j;
        col = k;
        join_candidate = last;
        placed_last = true;
        if (i == run.size()) break;
      }
    }
    char32_t c = run[i];
    int w = 1;
    if (c < 0x7F) {
      if (c < 0x20) break;
      if (dec_graphics) c = map_charset(c);
    } else {
      if (c < 0xA0) break;
      w = props.width(c);
      if (joining) {
        // A cluster being joined goes on with a zero-width character or an
        // emoji (a joined one left the cursor just past the cluster; one
        // from before this batch only if the cursor is still there); any
        // other character starts a cell of its own.
        if (i == 0 && !just_printed) break;
        if (w == 0 || props.emoji(c)) {
          if (join(c, w)) continue;
          return {i + 1, false};
        }
      } else if (w == 0) {
        if (props.emoji(join_candidate)) {
          if (join(c, w)) continue;
          return {i + 1, false};
        }
        const std::size_t at = cell_before(row, col, false);
        row.raise_occ(at + 1);
        push_zero_width(row.raw(at), c);
        // At the start of a row that is the cell the next character takes.
        blank_from = std::max(blank_from, at + 1);
        join_candidate = 0;
        placed_last = false;
        continue;
      }
      // An emoji beyond the first plane may join the emoji before it.
      if (c > 0xFFFF && props.emoji(c) && props.emoji(join_candidate)) {
        if (join(c, w)) continue;
        return {i + 1, false};
      }
    }
    const std::size_t wu = static_cast<std::size_t>(w);
    if (col + wu >= cols) break;
    Cell* cell = cells + col;
    const bool written = col < blank_from;
    if (written && (any(cell[0].flags, kWideHalves) || (w == 2 && any(cell[1].flags, kWideHalves)))) break;
    if (w == 1) {
      cell[0].write(narrow, c);
      if ((written || template_extra) && !cell[0].extra.same(t.extra)) [[unlikely]] set_extras(cell[0], t.extra);
    } else {
      cell[0].write(wide, c);
      cell[1].write(spacer, U' ');
      if ((written || template_extra) && (!cell[0].extra.same(t.extra) || !cell[1].extra.same(t.extra))) [[unlikely]] {
        set_extras(cell[0], t.extra);
        set_extras(cell[1], t.extra);
      }
    }
    col += wu;
    join_candidate = c;
    placed_last = true;
    joining = false;
  }
  finish();
  return {i, true};
}

bool Term::try_join_cluster(char32_t ch, int w) {
  // The quick refusals stay small, out of the joining proper: most
  // characters that come here start a cell of their own.
  const Cursor& cur = grid_.cursor;
  if (!last_printed_ || last_printed_->line != cur.point.line || last_printed_->column != cur.point.column ||
      last_printed_->pending_wrap != cur.pending_wrap)
    return false;
  // Of the characters with a width, only emoji parts join a cluster.
  if (w != 0 && !is_emoji(ch)) return false;
  Row& row = grid_.row(cur.point.line);
  const std::size_t col = cell_before(row, cur.point.column.value, cur.pending_wrap);
  if (!join_state_ && !is_emoji(row.at(col).c)) return false;
  return join_cluster(row, col, ch, w);
}

bool Term::join_cluster(Row& row, std::size_t col, char32_t ch, int w) {
  Point target(grid_.cursor.point.line, Column(static_cast<uint32_t>(col)));
  const Cell& cell = row.at(col);
  if (!join_state_) {
    // Built in place, for the same reason as note_last_printed().
    JoinState& js = join_state_.emplace();
    js.segmenter = GraphemeSegmenter(cell.c);
    if (const auto* zw = cell.zerowidth())
      for (char32_t z : *zw) js.segmenter.push(z);
    js.last_joined = cell.c;
    js.last_joined_emoji = cell.c;
  }
  JoinState& js = *join_state_;
  const int e = cell.has(CellFlags::WIDE_CHAR) ? 2 : 1;
  int g = e;
  if (w != 0) {
    if (js.last_joined == 0x200D) {
      g = 2;
    } else {
      const int r = cluster_width(js.last_joined_emoji, ch);
      if (r > 2) return false;
      g = std::max(e, r);
    }
    if (!js.segmenter.extend(ch)) return false;
    js.last_joined_emoji = ch;
    js.emoji_joined = true;
  } else {
    const auto* zw = cell.zerowidth();
    if (!js.emoji_joined && !zw) {
      g = std::max(cluster_width(cell.c, ch), 1);
    } else if (ch == 0x20E3 && zw && zw->size() == 1 && (*zw)[0] == 0xFE0F) {
      const std::array<char32_t, 3> keycap{cell.c, 0xFE0F, 0x20E3};
      g = cluster_width(keycap);
    }
    if (!js.segmenter.extend(ch)) return false;
  }
  js.last_joined = ch;
  push_zero_width(row[target.column], ch);

  if (g != e) {
    std::optional<JoinState> kept = std::move(join_state_);
    join_state_.reset();
    target = set_cell_width(target, g);  // the cell may move to the next line
    join_state_ = std::move(kept);
  }
  damage_point(target);
  note_last_printed();
  return true;
}

Point Term::set_cell_width(Point p, int width) {
  Cursor& cur = grid_.cursor;
  const std::size_t k = p.column.value;
  if (width == 1) {
    Row& row = grid_.row(p.line);
    row[p.column].flags &= ~CellFlags::WIDE_CHAR;
    if (k + 1 < columns()) {
      Cell& spacer = row[Column(static_cast<uint32_t>(k + 1))];
      spacer = Cell{};
      spacer.bg = cur.templ.bg;
      cur.point = Point(p.line, Column(static_cast<uint32_t>(k + 1)));
      if (any(mode_, TermMode::INSERT)) delete_chars(1);
    }
    cur.pending_wrap = false;
    return p;
  }

  if (columns() < 2) return p;
  Cell copy = grid_.cell(p);
  if (p.column == last_column()) {
    if (!any(mode_, TermMode::LINE_WRAP)) return p;
    Cell& cell = grid_.row(p.line)[p.column];
    const Color bg = cell.bg;
    cell = Cell{};
    cell.bg = bg;
    cell.flags = CellFlags::LEADING_WIDE_SPACER;
    cur.point = p;
    cur.pending_wrap = false;
    wrap_line();
    p = cur.point;
    if (any(mode_, TermMode::INSERT)) insert_blank(2);
  } else if (any(mode_, TermMode::INSERT)) {
    cur.point = Point(p.line, p.column + 1);
    insert_blank(1);
  }
  cur.point = p;
  const Cell saved_templ = cur.templ;
  cur.templ.flags = CellFlags::NONE;
  write_at_cursor(U' ');
  if (p.column.value + 1 < columns()) {
    cur.point = Point(p.line, p.column + 1);
    write_at_cursor(U' ');
  }
  cur.templ = saved_templ;
  Row& row = grid_.row(p.line);
  Cell wide = copy;
  wide.flags |= CellFlags::WIDE_CHAR;
  row[p.column] = wide;
  if (p.column.value + 1 < columns()) {
    Cell spacer = copy;
    spacer.flags = (spacer.flags & ~CellFlags::WIDE_CHAR) | CellFlags::WIDE_SPACER;
    spacer.clear_zerowidth();
    spacer.c = U' ';
    row[p.column + 1] = spacer;
  }
  if (p.column.value + 1 < columns() - 1) {
    cur.point = Point(p.line, p.column + 2);
    cur.pending_wrap = false;
  } else {
    cur.point = Point(p.line, Column(static_cast<uint32_t>(std::min<std::size_t>(p.column.value + 1, columns() - 1))));
    cur.pending_wrap = true;
  }
  damage_.damage_line(static_cast<std::size_t>(std::max(p.line.value, 0)), p.column.value + 1, p.column.value + 1);
  return p;
}

}  // namespace tivask::terminal
