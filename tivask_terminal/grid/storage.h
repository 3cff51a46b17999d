#pragma once
// Ring buffer of rows: logical position 0 is the bottom screen row, growing
// upward into the history. Scrolling the whole screen moves `zero` instead of
// rows; rows beyond the active range are kept as a cache of spares.
//
// Positions run towards lower physical indexes, so scrolling up walks the
// vector towards its end; with `zero` at 0 the bottom row is the last one.
// New spares go in just past the bottom row in that walk, which while
// output scrolls is the end of the vector: growing the history moves no rows.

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
    return physical(static_cast<std::size_t>(static_cast<int64_t>(visible_lines_) - 1 - line.value));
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

  // Whether rows leaving the active range may carry images or inline content
  // and must be stripped. Whoever attaches either to a cell calls
  // note_attachments(); once every row has passed the top of the ring since
  // then, there is nothing left to strip and the flag clears itself.
  bool strip_attachments() const { return strip_attachments_; }
  void note_attachments() {
    strip_attachments_ = true;
    swept_ = 0;
  }
  bool images_changed = true;  // read by the renderer only

 private:
  std::size_t cache_margin() const;
  // Where the row at a position (0 to ring_size() - 1) lies in `inner_`.
  std::size_t physical(std::size_t position) const {
    std::size_t at = zero_ + (inner_.size() - 1 - position);
    if (at >= inner_.size()) at -= inner_.size();
    return at;
  }
  // A physical index taken back into the ring. Rotations move by a line or a
  // screen: one step back is the common case, and it spares the division.
  std::size_t wrap(int64_t physical) const {
    const int64_t size = static_cast<int64_t>(inner_.size());
    if (physical < 0) {
      physical += size;
    } else if (physical >= size) {
      physical -= size;
    }
    if (physical < 0 || physical >= size) physical = ((physical % size) + size) % size;
    return static_cast<std::size_t>(physical);
  }
  void insert_rows(std::size_t at, std::size_t count, std::size_t columns);
  void strip_row(std::size_t physical);

  std::vector<Row> inner_;
  std::size_t zero_ = 0;
  std::size_t visible_lines_;
  std::size_t len_;
  bool strip_attachments_ = false;  // a new ring holds no attachments
  std::size_t swept_ = 0;  // rows stripped at the top since the last attachment
};

}  // namespace tivask::terminal
