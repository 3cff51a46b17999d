#pragma once
// The word around a point for semantic selection: words end at the
// separator characters of the terminal configuration, run on across soft
// wraps and stop at hard line ends.

#include <string>
#include <string_view>

#include "tivask_terminal/grid/grid.h"

namespace tivask::terminal {

class WordSeparators {
 public:
  explicit WordSeparators(std::string_view utf8);
  bool contains(char32_t c) const { return chars_.find(c) != std::u32string::npos; }

 private:
  std::u32string chars_;
};

Point word_start(const Grid& grid, const WordSeparators& separators, Point p);
Point word_end(const Grid& grid, const WordSeparators& separators, Point p);

}  // namespace tivask::terminal
