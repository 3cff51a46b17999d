// Paging through a range of output: rows as text with a map back to cells.

#include <algorithm>

#include "tivask_terminal/side/reading_grid.h"
#include "tivask_terminal/term/screen_dump.h"

namespace tivask::terminal {
namespace {

constexpr std::size_t kMaxCells = 4096;
constexpr std::size_t kMaxBytes = 32768;

std::size_t utf8_length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

}  // namespace

ReadingResult<ReadingRead> Term::read_range(const ReadingRange& range, std::optional<ReadingPosition> resume,
                                            std::size_t cell_limit, std::size_t byte_limit) const {
  if (auto checked = reading::check_range(*this, range); !checked) return std::unexpected(checked.error());
  if (resume && (*resume < range.start || range.end < *resume || resume->column > columns())) {
    return std::unexpected(ReadingError::ResumeOutside);
  }
  ReadingRead read;
  if (resume && *resume == range.end) return read;
  if (cell_limit == 0 || byte_limit == 0) return std::unexpected(ReadingError::Limit);
  std::size_t cells_left = std::min(cell_limit, kMaxCells);
  std::size_t bytes_left = std::min(byte_limit, kMaxBytes);

  ReadingPosition at = resume.value_or(range.start);
  bool progress = false;
  bool stopped = false;
  while (!stopped) {
    const bool last_row = at.line == range.end.line;
    const uint64_t row_end = last_row ? range.end.column : columns();
    const Row& cells = reading::row(*this, at.line);
    ReadingSegment segment;
    segment.line = at.line;
    segment.start_column = at.column;
    while (at.column < row_end) {
      if (cells_left == 0) {
        stopped = true;
        break;
      }
      const Cell& cell = cells[Column(static_cast<uint32_t>(at.column))];
      if (!cell.is_wide_spacer()) {
        std::size_t bytes = utf8_length(cell.c);
        if (const auto* zw = cell.zerowidth()) {
          for (const char32_t z : *zw) bytes += utf8_length(z);
        }
        if (bytes > bytes_left) {
          stopped = true;
          break;
        }
        const uint64_t start = segment.text.size();
        append_utf8(segment.text, cell.c);
        if (const auto* zw = cell.zerowidth()) {
          for (const char32_t z : *zw) append_utf8(segment.text, z);
        }
        segment.cells.push_back({start, segment.text.size(), at.column,
                                 static_cast<uint8_t>(cell.has(CellFlags::WIDE_CHAR) ? 2 : 1)});
        bytes_left -= bytes;
      }
      --cells_left;
      ++at.column;
      progress = true;
    }
    segment.end_column = at.column;
    const bool to_row_end = !stopped && at.column == columns();
    const bool wrapped = cells[Column(static_cast<uint32_t>(columns() - 1))].has(CellFlags::WRAPPED);
    if (!stopped && !last_row) {
      if (!wrapped) {
        // The line end costs a byte; without it the read stops at the row's end.
        if (bytes_left == 0) {
          stopped = true;
        } else {
          --bytes_left;
          segment.hard_line_end = true;
        }
      }
      if (!stopped) {
        at = ReadingPosition{at.line + 1, 0};
        progress = true;
      }
    } else if (last_row && to_row_end && !wrapped) {
      segment.hard_line_end = true;
    }
    if (segment.start_column != segment.end_column || segment.hard_line_end) read.segments.push_back(std::move(segment));
    if (last_row) break;
  }
  if (!progress) return std::unexpected(ReadingError::Limit);
  read.more = at < range.end;
  read.resume = at;
  return read;
}

std::string join_reading_segments(const std::vector<ReadingSegment>& segments) {
  std::string text;
  for (const auto& segment : segments) {
    text += segment.text;
    if (segment.hard_line_end) {
      while (!text.empty() && text.back() == ' ') text.pop_back();
      text.push_back('\n');
    }
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
  return text;
}

}  // namespace tivask::terminal
