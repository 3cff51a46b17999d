#pragma once

#include <cstddef>

#include "tivask_terminal/grid/index.h"

namespace tivask::terminal {

class Term;

// The grid line drawn in the first row of a view `rows` high. A view shorter
// than the live screen follows the cursor (and, with bottom-anchored short
// views, the last written row) rather than showing the top of the screen.
Line viewport_top_line(const Term& term, std::size_t rows);

}  // namespace tivask::terminal
