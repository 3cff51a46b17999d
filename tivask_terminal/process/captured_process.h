#pragma once
// Short auxiliary processes whose standard output the caller needs: run under
// a time limit, an output limit and a cancel check, and gone (with everything
// they started) when the call returns.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "tivask_terminal/process/process_command.h"

namespace tivask::process {

using CancelCheck = std::function<bool()>;

// The error of a run stopped by its time or output limit.
Error probe_limit_error();

// Runs `command` with standard input /dev/null and standard error discarded;
// gives its standard output. Errors: cancelled (interrupted), a non-zero exit
// ("Process probe exited with exit code: N"), more output than the limit after
// the exit (invalid data), a limit hit while running (probe_limit_error), or
// the start failure.
Result<std::string> run_process_capture(const ProcessCommand& command, std::chrono::nanoseconds time_limit,
                                        std::uint64_t output_limit, const CancelCheck& cancelled);

// The same with `input` as the child's standard input (/dev/null when empty).
Result<std::string> run_process_with_input(const ProcessCommand& command, std::string_view input,
                                           std::chrono::nanoseconds time_limit, std::uint64_t output_limit,
                                           const CancelCheck& cancelled);

}  // namespace tivask::process
