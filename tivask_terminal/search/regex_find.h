#pragma once
// Regex search over the grid and its history. A match runs on across
// soft-wrapped rows but never across a hard line end, and is never empty.

#include <optional>
#include <vector>

#include "tivask_terminal/grid/grid.h"
#include "tivask_terminal/search/match.h"
#include "tivask_terminal/search/regex_search.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

// The first match at or after `origin`, ending by `end`. An `end` before
// `origin` searches on past the bottom right cell from the top left one.
std::optional<Match> regex_search_right(const Term& term, RegexSearch& search, Point origin, Point end);
// The last match ending at or before `origin` and starting at or after `end`;
// an `end` after `origin` wraps around the other way.
std::optional<Match> regex_search_left(const Term& term, RegexSearch& search, Point origin, Point end);

// Successive matches from `start` towards `end`, each search starting past
// the previous match (around the ends of the buffer when needed). The match
// that reaches `end` is the last.
class RegexIter {
 public:
  RegexIter(const Term& term, RegexSearch& search, Point start, Point end, Direction direction);
  std::optional<Match> next();

 private:
  const Grid* grid_;
  RegexSearch* search_;
  Point origin_;
  Point end_;
  Direction direction_;
  bool done_ = false;
};

// The matches touching the rows in view, in reading order. The search reaches
// at most 100 lines beyond each edge of the view.
std::vector<Match> visible_regex_matches(const Term& term, RegexSearch& search);

// The same searches on a grid whose line buffer in `search` is current; for
// callers that run several searches under one lock.
namespace search_detail {
std::optional<Match> find_right(const Grid& grid, RegexSearch& search, Point origin, Point end);
std::optional<Match> find_left(const Grid& grid, RegexSearch& search, Point origin, Point end);
}  // namespace search_detail

}  // namespace tivask::terminal
