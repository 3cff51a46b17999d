#pragma once
// Ring buffer of rows: logical position 0 is the bottom screen row, growing
// upward into the history. Scrolling the whole screen moves `zero` instead of
// rows; rows beyond the active range are kept as a cache of spares.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tivask_terminal/grid/index.h"
#include "tivask_terminal/grid/row.h"

namespace tivask::terminal {

class Storage {
 public:
  Storage(std::size_t visible_lines, std::size_t columns);

  std::size_t len() const { return len_; }
  std::size_t visible_lines() const { return visible_lines_; }
  std::size_t ring_size() const { return inner_.size(); }
  std::size_t zero() const { return zero_; }

  std::size_t index(Line line) const {
    const std::size_t position = static_cast<std::size_t>(static_cast<int64_t>(visible_lines_) - 1 - line.value);
    std::size_t physical = zero_ + position;
    if (physical >= inner_.size()) physical -= inner_.size();
    return physical;
  }
  Row& operator[](Line line) { return inner_[index(line)]; }
  const Row& operator[](Line line) const { return inner_[index(line)]; }

  void swap(Line a, Line b) { std::swap(inner_[index(a)], inner_[index(b)]); }
  void rotate(int64_t count);
  void initialize(std::size_t additional, std::size_t columns);
  void shrink_lines(std::size_t count);
  void rezero();
  void truncate();

  // All rows of the active range in logical order (bottom first), leaving the
  // storage empty; and installing a new row vector.
  std::vector<Row> take_all();
  void replace_inner(std::vector<Row> rows);
  void set_visible_lines(std::size_t n) { visible_lines_ = n; }

  bool strip_attachments = true;
  bool images_changed = true;  // read by the renderer only

 private:
  std::size_t cache_margin() const;
  void strip_row(std::size_t physical);

  std::vector<Row> inner_;
  std::size_t zero_ = 0;
  std::size_t visible_lines_;
  std::size_t len_;
};

}  // namespace tivask::terminal
