#pragma once
// Runs of cells that carry one hyperlink (OSC 8).

#include <memory>
#include <optional>
#include <vector>

#include "tivask_terminal/grid/grid.h"
#include "tivask_terminal/search/match.h"

namespace tivask::terminal {

class Term;

struct HyperlinkSpan {
  std::shared_ptr<const Hyperlink> link;
  Match cells;
};

// The same shared record, or equal identifier, URI and identifier origin.
bool same_hyperlink(const Hyperlink* a, const Hyperlink* b);

// The run of the hyperlink at `p`, followed across line ends.
std::optional<HyperlinkSpan> hyperlink_span_at(const Term& term, Point p);

// Appends one span per run of equal hyperlinks among the cells after `start`
// up to `end` inclusive, in reading order.
void visible_hyperlink_spans(const Grid& grid, Point start, Point end, std::vector<HyperlinkSpan>& spans);

// The run of `link` that continues it on the neighbouring line in
// `direction` (Right: the line below), skipping blanks, wide-character
// spacers and at most columns + 16 blank cells; mends a link a program broke
// across lines.
std::optional<Match> adjacent_hyperlink_run(const Term& term, Point p, const Hyperlink& link, Direction direction);

}  // namespace tivask::terminal
