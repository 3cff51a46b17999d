// Feeds a stream into a small terminal, then runs the text services over it:
// regex search with a pattern taken from the input, match refinement, the
// word, bracket and selection text of every kind. Matches must lie inside the
// grid in order, and nothing may crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tivask_terminal/hints/hint_post_processor.h"
#include "tivask_terminal/search/bracket_match.h"
#include "tivask_terminal/search/regex_find.h"
#include "tivask_terminal/selection/selection_text.h"
#include "tivask_terminal/snapshot/renderable_content.h"
#include "tivask_terminal/term/processor.h"
#include "tivask_terminal/term/term.h"

using namespace tivask::terminal;

namespace {

void check_inside(const Grid& grid, const Match& m) {
  const Point top(grid.topmost_line(), Column(0));
  const Point bottom(grid.bottommost_line(), grid.last_column());
  if (m.end < m.start || m.start < top || bottom < m.end) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::size_t pattern_length = data[0] % 16;
  if (size < 1 + pattern_length) return 0;
  const std::string pattern(reinterpret_cast<const char*>(data + 1), pattern_length);
  const std::string_view stream(reinterpret_cast<const char*>(data + 1 + pattern_length), size - 1 - pattern_length);

  TermConfig config;
  config.scrolling_history = 50;
  Term term(config, 12, 6, EventMailbox::channel().first);
  Processor processor;
  term.advance(processor, stream);
  const Grid& grid = term.grid();

  auto search = RegexSearch::create(pattern);
  if (!search) search = RegexSearch::create("\\w+");
  for (const Match& m : visible_regex_matches(term, *search)) {
    check_inside(grid, m);
    for (const Match& refined : post_process(grid, *search, m)) check_inside(grid, refined);
  }

  const Point top(grid.topmost_line(), Column(0));
  const Point bottom(grid.bottommost_line(), grid.last_column());
  for (const Point p : {top, bottom, grid.cursor.point}) {
    const Point inside(std::min(std::max(p.line, grid.topmost_line()), grid.bottommost_line()),
                       std::min(p.column, grid.last_column()));
    (void)bracket_match(grid, inside);
    for (const SelectionKind kind :
         {SelectionKind::Simple, SelectionKind::Block, SelectionKind::Semantic, SelectionKind::Lines}) {
      term.selection() = Selection{kind, {top, Side::Left}, {inside, Side::Right}};
      (void)selection_text(term);
    }
  }
  (void)renderable_content(term, 3, 40);
  return 0;
}
