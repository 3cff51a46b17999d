#pragma once
// Plain-text dumps of a terminal's rows for debugging tools and tests: each
// cell's character with its combining characters, spacers skipped, trailing
// blanks trimmed.

#include <string>

#include "base/utf8.h"
#include "tivask_terminal/grid/row.h"

namespace tivask::terminal {

class Term;

std::string dump_row(const Row& row);
// Screen rows, one per line.
std::string dump_screen(const Term& term);
// History rows, oldest first, one per line.
std::string dump_history(const Term& term);

using tivask::append_utf8;

}  // namespace tivask::terminal
