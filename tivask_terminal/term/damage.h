#pragma once
// Which cells of the visible screen changed: a column range per line and a
// flag for the whole screen. Marks only widen; a renderer that wants partial
// redraws reads and clears it after each frame.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tivask::terminal {

struct LineDamage {
  std::size_t line = 0;
  std::size_t left = 0;   // inclusive
  std::size_t right = 0;  // inclusive
  bool damaged() const { return left <= right; }
};

class DamageRecord {
 public:
  DamageRecord(std::size_t lines, std::size_t columns) { rebuild(lines, columns); }

  void rebuild(std::size_t lines, std::size_t columns) {
    lines_.assign(lines, LineDamage{});
    for (std::size_t i = 0; i < lines; ++i) lines_[i] = LineDamage{i, columns, 0};
    cursor_line_ = 0;
    cursor_column_ = 0;
    full_ = true;
  }

  void damage_line(std::size_t line, std::size_t left, std::size_t right) {
    if (line >= lines_.size()) return;
    LineDamage& d = lines_[line];
    d.left = std::min(d.left, left);
    d.right = std::max(d.right, right);
  }
  void damage_point(std::size_t line, std::size_t column) { damage_line(line, column, column); }
  void mark_fully_damaged() { full_ = true; }

  bool full() const { return full_; }
  const std::vector<LineDamage>& lines() const { return lines_; }

  // Renderer side: everything back to undamaged.
  void reset(std::size_t columns) {
    for (LineDamage& d : lines_) {
      d.left = columns;
      d.right = 0;
    }
    full_ = false;
  }

 private:
  std::vector<LineDamage> lines_;
  std::size_t cursor_line_ = 0;
  std::size_t cursor_column_ = 0;
  bool full_ = true;
};

}  // namespace tivask::terminal
