#pragma once
// The text of one logical line (rows joined across soft wraps, split at hard
// line ends) as the regex engine reads it, with the cells each character came
// from. A wide character is one character covering both of its cells; a wide
// character moved to the next row also covers the placeholder it left behind.
// Very long logical lines are read in windows of kWindowRows rows, so the
// buffer stays bounded; a match cannot cross a window edge.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tivask_terminal/grid/grid.h"
#include "tivask_terminal/search/match.h"

namespace tivask::terminal {

struct LineChar {
  uint32_t byte = 0;  // offset of its UTF-8 bytes in the text
  Point first;
  Point last;
};

class LogicalLine {
 public:
  static constexpr int32_t kWindowRows = 1024;

  // Reads the window that holds `line`, unless it is the one held already.
  // The map from bytes to cells is built only when a search needs it.
  void load(const Grid& grid, Line line);
  // Forgets the held window; the grid may have changed since it was read.
  void clear() { loaded_ = false; }

  Line first_row() const { return first_; }
  Line last_row() const { return last_; }
  const std::string& text() const { return text_; }

  // Offset of the first character that ends at or after `p`.
  std::size_t byte_from(Point p);
  // Offset just past the last character that begins at or before `p`.
  std::size_t byte_through(Point p);
  // The cells of the bytes [begin, end); end > begin.
  Match cells_of(std::size_t begin, std::size_t end);

 private:
  std::size_t char_at_byte(std::size_t byte) const;
  std::size_t cell_index(Point p) const;
  Point cell_at(std::size_t index) const;
  void build_map();

  const Grid* grid_ = nullptr;
  bool loaded_ = false;
  bool mapped_ = false;
  // Every cell gave one byte: byte i is cell i of the window.
  bool one_byte_per_cell_ = true;
  Line first_;
  Line last_;
  std::string text_;
  std::vector<LineChar> chars_;
};

// Whether the row at `line` continues on the next one.
inline bool row_wraps(const Grid& grid, Line line) { return grid.row(line).last().has(CellFlags::WRAPPED); }

}  // namespace tivask::terminal
