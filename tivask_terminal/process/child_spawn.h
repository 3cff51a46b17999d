#pragma once
// Starting a child in a session of its own, so that it and everything it
// starts form one process group that can be killed as a whole, and so that it
// has no controlling terminal to prompt on.

#include <sys/types.h>

#include <string>
#include <vector>

#include "base/error.h"
#include "base/unique_fd.h"
#include "tivask_terminal/process/process_command.h"

namespace tivask::process {

// The descriptors the child gets as its standard streams; -1 gives /dev/null.
struct ChildStdio {
  int in = -1;
  int out = -1;
  int err = -1;
};

// The environment block the child receives, as NAME=value entries.
std::vector<std::string> child_environment(const ProcessCommand& command);

// Starts the command; the child leads a new session (its pid is its process
// group id). A failed exec is reported here with the system's error text.
Result<pid_t> spawn_in_new_session(const ProcessCommand& command, ChildStdio stdio);

// Kills the child's whole process group.
void kill_process_group(pid_t leader);

// Waits for the child to end, kills what it left running in its group, reaps
// it and gives its wait status.
Result<int> wait_then_kill_group(pid_t leader);

// "exit code: N" for a normal exit, "signal: N" for a child killed by a signal.
std::string exit_status_text(int wait_status);

// A fresh unlinked file (mode 0600) in the temporary folder: it disappears
// when its last descriptor closes.
Result<UniqueFd> open_unlinked_temp_file();

}  // namespace tivask::process
