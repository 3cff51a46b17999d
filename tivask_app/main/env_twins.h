#pragma once
// The configuration variables exist under two prefixes, MIRVOL_ and the
// legacy TIVASK_. At start-up every variable is mirrored to its twin so that
// later code (and every child process) may read either name.

#include <string>
#include <utility>
#include <vector>

namespace tivask::app {

using EnvPairs = std::vector<std::pair<std::string, std::string>>;

// The variables to set, in order: MIRVOL_X always yields TIVASK_X (the
// MIRVOL_ value wins); TIVASK_X yields MIRVOL_X only when that is absent.
// Prefixes compare case-insensitively, twins are named in upper case. Empty
// CONFIG_DIR, CONFIG_FILE and REVU_CONFIG values are never mirrored and an
// empty twin of those counts as absent.
EnvPairs mirrored_env_pairs(const EnvPairs& environment);

// The process environment as pairs.
EnvPairs process_environment();

// Sets the twins in this process. Call before any thread starts.
void apply_env_twins();

}  // namespace tivask::app
