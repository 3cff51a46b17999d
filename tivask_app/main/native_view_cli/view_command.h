#pragma once
// `mirvol view`: streams Markdown, a JSON/NDJSON table or Git output into the
// program's own terminal as a native view, or prints it unchanged anywhere
// else.

#include <cstdio>

#include "tivask_app/main/cli_command.h"

namespace tivask::app {

inline constexpr std::size_t kNativeInputLimit = 4 * 1024 * 1024;

struct ViewIo {
  int in_fd = 0;
  int out_fd = 1;
  std::FILE* err = stderr;
};

// Native output: off with --plain, on with --native, otherwise only when the
// output is a terminal and MIRVOL_NATIVE_RESULTS is exactly "1".
bool view_output_is_native(const native_view_cli::Options& options, int out_fd);

// 0 on success, 1 on failure (reported as "mirvol view: <text>"), or Git's
// exit code.
int run_view_command(native_view_cli::Options options, const ViewIo& io = {});

}  // namespace tivask::app
