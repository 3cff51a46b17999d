#pragma once
// Links that a drawn text table wraps inside one of its cells: the rows of
// the cell (between two box-drawing verticals) continue one http or https
// link. Each row holds one piece; the joined text is the link.

#include <optional>

#include "tivask_terminal/grid/index.h"
#include "tivask_terminal/hints/hint.h"

namespace tivask::terminal {

class Term;

inline constexpr std::size_t kTableLinkMinRows = 2;
inline constexpr std::size_t kTableLinkMaxRows = 32;
inline constexpr std::size_t kTableLinkMaxBytes = 65536;

// The table link whose pieces include `p`, or nothing.
std::optional<TableLink> grid_table_hint(const Term& term, Point p);

}  // namespace tivask::terminal
