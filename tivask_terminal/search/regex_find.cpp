#include "tivask_terminal/search/regex_find.h"

#include <re2/re2.h>

#include <algorithm>
#include <utility>

#include "tivask_terminal/search/grid_walk.h"

namespace tivask::terminal {

namespace {

using ByteRange = std::pair<std::size_t, std::size_t>;

std::size_t utf8_step(std::string_view text, std::size_t i) {
  ++i;
  while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// The first non-empty match within text[from, to).
std::optional<ByteRange> first_match(const re2::RE2& regex, std::string_view text, std::size_t from,
                                     std::size_t to) {
  re2::StringPiece found;
  while (from < to) {
    if (!regex.Match(re2::StringPiece(text.data(), text.size()), from, to, re2::RE2::UNANCHORED, &found, 1))
      return std::nullopt;
    const std::size_t begin = static_cast<std::size_t>(found.data() - text.data());
    if (!found.empty()) return ByteRange{begin, begin + found.size()};
    from = utf8_step(text, begin);
  }
  return std::nullopt;
}

// The last of the successive non-empty matches within text[from, to).
std::optional<ByteRange> last_match(const re2::RE2& regex, std::string_view text, std::size_t from,
                                    std::size_t to) {
  std::optional<ByteRange> last;
  while (auto found = first_match(regex, text, from, to)) {
    last = found;
    from = found->second;
  }
  return last;
}

Point grid_start(const Grid& grid) { return Point(grid.topmost_line(), Column(0)); }
Point grid_end(const Grid& grid) { return Point(grid.bottommost_line(), grid.last_column()); }

// The first or last match between two points of the loaded line.
std::optional<Match> match_in_line(RegexSearch& search, Point from, Point to, bool last) {
  LogicalLine& line = search.line();
  const std::size_t begin = line.byte_from(from);
  const std::size_t end = line.byte_through(to);
  if (begin >= end) return std::nullopt;
  const auto found =
      last ? last_match(search.regex(), line.text(), begin, end) : first_match(search.regex(), line.text(), begin, end);
  if (!found) return std::nullopt;
  return line.cells_of(found->first, found->second);
}

std::optional<Match> right_in_order(const Grid& grid, RegexSearch& search, Point from, Point to) {
  Point p = from;
  while (true) {
    search.line().load(grid, p.line);
    const Line last_row = search.line().last_row();
    const Point segment_end = std::min(to, Point(last_row, grid.last_column()));
    if (auto found = match_in_line(search, p, segment_end, false)) return found;
    if (segment_end == to) return std::nullopt;
    p = Point(last_row + 1, Column(0));
  }
}

std::optional<Match> left_in_order(const Grid& grid, RegexSearch& search, Point from, Point to) {
  Point p = from;
  while (true) {
    search.line().load(grid, p.line);
    const Line first_row = search.line().first_row();
    const Point segment_start = std::max(to, Point(first_row, Column(0)));
    if (auto found = match_in_line(search, segment_start, p, true)) return found;
    if (segment_start == to) return std::nullopt;
    p = Point(first_row - 1, grid.last_column());
  }
}

}  // namespace

namespace search_detail {

std::optional<Match> find_right(const Grid& grid, RegexSearch& search, Point origin, Point end) {
  origin = clamp_to_grid(grid, origin);
  end = clamp_to_grid(grid, end);
  if (origin <= end) return right_in_order(grid, search, origin, end);
  if (auto found = right_in_order(grid, search, origin, grid_end(grid))) return found;
  return right_in_order(grid, search, grid_start(grid), end);
}

std::optional<Match> find_left(const Grid& grid, RegexSearch& search, Point origin, Point end) {
  origin = clamp_to_grid(grid, origin);
  end = clamp_to_grid(grid, end);
  if (end <= origin) return left_in_order(grid, search, origin, end);
  if (auto found = left_in_order(grid, search, origin, grid_start(grid))) return found;
  return left_in_order(grid, search, grid_end(grid), end);
}

}  // namespace search_detail

std::optional<Match> regex_search_right(const Term& term, RegexSearch& search, Point origin, Point end) {
  search.line().clear();
  return search_detail::find_right(term.grid(), search, origin, end);
}

std::optional<Match> regex_search_left(const Term& term, RegexSearch& search, Point origin, Point end) {
  search.line().clear();
  return search_detail::find_left(term.grid(), search, origin, end);
}

RegexIter::RegexIter(const Term& term, RegexSearch& search, Point start, Point end, Direction direction)
    : grid_(&term.grid()), search_(&search), origin_(start), end_(end), direction_(direction) {
  search.line().clear();
}

std::optional<Match> RegexIter::next() {
  if (done_) return std::nullopt;
  if (origin_ == end_) done_ = true;
  const std::optional<Match> found = direction_ == Direction::Right
                                         ? search_detail::find_right(*grid_, *search_, origin_, end_)
                                         : search_detail::find_left(*grid_, *search_, origin_, end_);
  if (!found) {
    done_ = true;
    return std::nullopt;
  }
  origin_ = direction_ == Direction::Right ? found->end : found->start;
  if (origin_ == end_) {
    done_ = true;
  } else {
    origin_ = step_around(*grid_, expand_wide(*grid_, origin_, direction_), direction_);
  }
  return found;
}

std::vector<Match> visible_regex_matches(const Term& term, RegexSearch& search) {
  constexpr int32_t kReach = 100;
  const Grid& grid = term.grid();
  const Line view_start(-static_cast<int32_t>(grid.display_offset()));
  const Line view_end = view_start + static_cast<int32_t>(grid.screen_lines()) - 1;

  Line first = view_start;
  while (first > grid.topmost_line() && row_wraps(grid, first - 1) && view_start.value - first.value < kReach)
    first -= 1;
  const bool start_cut = first > grid.topmost_line() && row_wraps(grid, first - 1);
  Line last = view_end;
  while (last < grid.bottommost_line() && row_wraps(grid, last) && last.value - view_end.value < kReach) last += 1;
  const bool end_cut = last < grid.bottommost_line() && row_wraps(grid, last);

  const Point search_start(first, Column(0));
  const Point search_end(last, grid.last_column());
  std::vector<Match> matches;
  RegexIter iter(term, search, search_start, search_end, Direction::Right);
  bool reached_view = false;
  while (auto found = iter.next()) {
    if (!reached_view) {
      if (found->end.line < view_start) continue;
      reached_view = true;
    }
    if (found->start.line > view_end) break;
    if (start_cut && found->start == search_start) continue;
    if (end_cut && found->end == search_end) continue;
    matches.push_back(*found);
  }
  return matches;
}

}  // namespace tivask::terminal
