#pragma once
// Installing the program's logger when the interface launches.

#include <filesystem>

#include "base/error.h"
#include "base/log.h"

namespace tivask {

struct LogVerbosity {
  int verbose = 0;  // count of -v
  int quiet = 0;    // count of -q
  bool print_events = false;
};

// The maximum level the command-line options ask for.
LogLevel log_level_for(const LogVerbosity& options);

// "Mirvol-<pid>.log" in $XDG_RUNTIME_DIR when set, else in the temporary folder.
std::filesystem::path log_file_path_for_process();

// Names the log file, exports it to children as MIRVOL_LOG and TIVASK_LOG,
// sets the maximum level and installs the logger. Fails when a logger is
// installed already. Call before any other thread starts (it sets variables).
Result<std::filesystem::path> init_logger(const LogVerbosity& options);

}  // namespace tivask
