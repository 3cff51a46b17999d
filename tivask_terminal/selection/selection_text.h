#pragma once
// The text of cells as it is copied: rows of a logical line run on without a
// newline, trailing blanks are dropped, a tab comes out as one tab, a wide
// character once, combining characters after their base.

#include <optional>
#include <string>

#include "tivask_terminal/grid/index.h"

namespace tivask::terminal {

class Term;

// Columns `start` to `end` (inclusive) of one row. With `include_wrapped_wide`
// a wide character that did not fit at the end of the row and moved to the
// next one is copied with this row.
std::string line_to_string(const Term& term, Line line, Column start, Column end, bool include_wrapped_wide);

// From `start` to `end` inclusive, without a final newline.
std::string text_in_range(const Term& term, Point start, Point end);

// The text of the terminal's selection; nothing when there is none or it
// covers no cell. Line selections end with a newline, others never do.
std::optional<std::string> selection_text(const Term& term);

}  // namespace tivask::terminal
