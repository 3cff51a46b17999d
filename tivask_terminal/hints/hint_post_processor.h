#pragma once
// Refines a raw pattern match into what the user means: an scp-style
// user@host:/path keeps only the path, quotes and unmatched closing brackets
// go, a path that ran into a user@host: shell prompt loses the prompt's "$"
// or "#", and trailing punctuation (ASCII and CJK) is dropped. A raw match may
// hold several refined matches.

#include <vector>

#include "tivask_terminal/search/match.h"
#include "tivask_terminal/search/regex_search.h"

namespace tivask::terminal {

class Grid;

std::vector<Match> post_process(const Grid& grid, RegexSearch& search, Match raw);

}  // namespace tivask::terminal
