#pragma once
// Running Git for `mirvol view --type git -- git ...`.

#include <string>
#include <vector>

#include "base/error.h"

namespace tivask::app {

// True when the file name of `program` is "git" or "git.exe", ASCII letters
// compared without case.
bool is_git_program(const std::string& program);

// Runs `command` with standard input, output and error inherited and returns
// its exit code (128+N for signal N).
Result<int> run_command_inherited(const std::vector<std::string>& command);

// Runs `command` with LC_ALL=C and LANG=C in its own process group, its
// standard output and error on pipes that two reader threads drain into a
// channel of 8 messages, and streams them to `out_fd` as a native view
// titled by the command line: A frames for standard output, S frames for
// standard error, then End. The exit code is Git's; any failure (bytes that
// are not UTF-8, output cut inside a character, a refused write) kills the
// process group, still writes End with code 1 when it can, and is returned.
// Pipes that the child's own children keep open after it exited do not hold
// the call up for more than a short grace period.
Result<int> run_git_capture_native(const std::vector<std::string>& command, int out_fd);

}  // namespace tivask::app
