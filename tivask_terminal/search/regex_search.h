#pragma once
// A compiled search pattern. The engine (RE2) runs over one logical line at a
// time; the line buffer it fills is kept here between searches, so one
// RegexSearch serves one search at a time.

#include <memory>
#include <string>
#include <string_view>

#include "base/error.h"
#include "tivask_terminal/search/logical_line.h"

namespace re2 {
class RE2;
}

namespace tivask::terminal {

class RegexSearch {
 public:
  // Budget of the engine per pattern: compiling fails above it, and the
  // automata's caches stay within it.
  static constexpr int64_t kMaxMemory = 3 * 0x200000;

  // Case-insensitive exactly when the pattern holds no upper-case character.
  static Result<RegexSearch> create(std::string_view pattern);

  RegexSearch(RegexSearch&&) noexcept;
  RegexSearch& operator=(RegexSearch&&) noexcept;
  ~RegexSearch();

  const re2::RE2& regex() const { return *regex_; }
  bool case_insensitive() const { return case_insensitive_; }
  // Whether the pattern matches the empty text; such patterns prefer the
  // longest match, so a run is reported whole and empty matches are skipped.
  bool matches_empty() const { return matches_empty_; }

  // The line buffer of the current search.
  LogicalLine& line() { return *line_; }

 private:
  RegexSearch() = default;

  std::unique_ptr<re2::RE2> regex_;
  std::unique_ptr<LogicalLine> line_;
  bool case_insensitive_ = false;
  bool matches_empty_ = false;
};

// Whether a pattern holds an upper-case letter (ASCII or Unicode Uppercase).
bool has_upper_case(std::string_view pattern);

}  // namespace tivask::terminal
