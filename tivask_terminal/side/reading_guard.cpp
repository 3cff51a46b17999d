// A compact copy of output cells, to tell later whether they still hold
// the same output.

#include "tivask_terminal/side/reading_grid.h"

namespace tivask::terminal {
namespace {

constexpr std::size_t kMaxGuardCells = 32768;
constexpr std::size_t kMaxGuardBytes = 131072;

constexpr CellFlags kShapeFlags = CellFlags::WIDE_CHAR | CellFlags::WIDE_SPACER | CellFlags::LEADING_WIDE_SPACER;

// Character in the low 21 bits, the cell's shape flags above them; the wrap
// flag counts only at the end of a row the range continues past.
uint32_t encode(const Cell& cell, uint64_t column, uint64_t line, const ReadingGuard& guard) {
  CellFlags mask = kShapeFlags;
  if (column == guard.columns - 1 && line < guard.end.line) mask = mask | CellFlags::WRAPPED;
  return static_cast<uint32_t>(cell.c) | (static_cast<uint32_t>(cell.flags & mask) << 21);
}

// Calls `visit(position, cell)` for every cell of [start, end) in reading order.
template <class Visit>
void walk(const Term& term, ReadingPosition start, ReadingPosition end, uint64_t columns, Visit visit) {
  for (uint64_t line = start.line; line <= end.line; ++line) {
    const Row& row = reading::row(term, line);
    const uint64_t from = line == start.line ? start.column : 0;
    const uint64_t to = line == end.line ? end.column : columns;
    for (uint64_t column = from; column < to && column < columns; ++column) {
      if (!visit(ReadingPosition{line, column}, row[Column(static_cast<uint32_t>(column))])) return;
    }
  }
}

bool row_wrapped(const Term& term, uint64_t line, uint64_t columns) {
  return reading::row(term, line)[Column(static_cast<uint32_t>(columns - 1))].has(CellFlags::WRAPPED);
}

}  // namespace

ReadingResult<ReadingGuard> ReadingGuard::capture(const Term& term, const ReadingRange& range) {
  if (auto checked = reading::check_range(term, range); !checked) return std::unexpected(checked.error());
  const uint64_t columns = term.columns();
  const uint64_t count = (range.end.line - range.start.line) * columns - range.start.column + range.end.column;
  if (count > kMaxGuardCells) return std::unexpected(ReadingError::Limit);

  ReadingGuard guard;
  guard.start = range.start;
  guard.end = range.end;
  guard.epoch = range.epoch;
  guard.columns = columns;
  guard.cells.reserve(count);
  bool too_big = false;
  walk(term, range.start, range.end, columns, [&](ReadingPosition at, const Cell& cell) {
    if (const auto* zw = cell.zerowidth()) {
      guard.runs.push_back({static_cast<uint32_t>(guard.cells.size()), static_cast<uint32_t>(guard.pool.size()),
                            static_cast<uint32_t>(zw->size())});
      guard.pool.insert(guard.pool.end(), zw->begin(), zw->end());
    }
    guard.cells.push_back(encode(cell, at.column, at.line, guard));
    too_big = guard.size_bytes() > kMaxGuardBytes;
    return !too_big;
  });
  if (too_big) return std::unexpected(ReadingError::Limit);
  if (range.start.column == columns && range.start.line < range.end.line) {
    guard.start_row_wrap = row_wrapped(term, range.start.line, columns);
  }
  return guard;
}

ReadingResult<void> ReadingGuard::verify(const Term& term, const ReadingRange& requested) const {
  const ReadingPosition from = std::max(requested.start, start);
  const ReadingPosition to = std::min(requested.end, end);
  if (!(from < to)) return {};
  if (auto checked = reading::check_range(term, ReadingRange{start, end, epoch}); !checked) {
    return std::unexpected(checked.error());
  }
  if (term.columns() < columns) return std::unexpected(ReadingError::Malformed);

  const auto index_of = [&](ReadingPosition p) { return (p.line - start.line) * columns + p.column - start.column; };
  if (from.column == columns) {
    std::optional<bool> recorded = start_row_wrap;
    if (from != start) {
      const uint32_t before = cells[index_of(from) - 1];
      recorded = (before >> 21) & static_cast<uint32_t>(CellFlags::WRAPPED);
    }
    if (recorded && *recorded != row_wrapped(term, from.line, columns)) {
      return std::unexpected(ReadingError::Changed);
    }
  }

  std::size_t run = 0;
  bool same = true;
  walk(term, from, to, columns, [&](ReadingPosition at, const Cell& cell) {
    const uint64_t index = index_of(at);
    if (cells[index] != encode(cell, at.column, at.line, *this)) return same = false;
    while (run < runs.size() && runs[run].cell < index) ++run;
    const auto* zw = cell.zerowidth();
    const bool has_run = run < runs.size() && runs[run].cell == index;
    if (!has_run) return same = zw == nullptr;
    const auto& r = runs[run];
    if (!zw || zw->size() != r.count) return same = false;
    for (uint32_t i = 0; i < r.count; ++i) {
      if (static_cast<uint32_t>((*zw)[i]) != pool[r.offset + i]) return same = false;
    }
    return true;
  });
  if (!same) return std::unexpected(ReadingError::Changed);
  return {};
}

}  // namespace tivask::terminal
