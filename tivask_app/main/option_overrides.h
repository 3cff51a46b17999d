#pragma once
// The `-o` values: each is read as one TOML document. Invalid ones are
// reported on standard error and skipped; they never stop the program.

#include <cstdio>
#include <string>
#include <vector>

#include "tivask_app/main/options.h"

namespace tivask::app {

// Parses `values` in order; writes "Ignoring invalid CLI option '<text>':
// <reason>" to `warnings` for each value that is not TOML.
std::vector<OptionOverride> parse_option_overrides(const std::vector<std::string>& values, std::FILE* warnings);

}  // namespace tivask::app
