#pragma once
// Starting a pane's shell on the slave side of its pty. Everything the child
// needs (program path, argv, envp, working directory) is built before the
// fork; after it the child makes only async-signal-safe calls.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "tivask_terminal/tty/pty_options.h"

namespace tivask::tty {

// Forks the shell of `command`: a new session whose controlling terminal is
// `slave_fd`, which also becomes its standard input, output and error;
// default signal dispositions and an empty signal mask; no descriptor of this
// process survives the exec. Returns the pid once the program runs; a
// failure to enter the working directory or to execute the program is
// returned as an error after the child has been reaped.
Result<pid_t> spawn_on_pty(const ShellCommand& command, const PtyOptions& options, int slave_fd);

}  // namespace tivask::tty
