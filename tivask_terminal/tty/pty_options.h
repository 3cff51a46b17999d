#pragma once
// What a local pane asks of its pty: the command, where it starts and the
// environment it gets.

#include <filesystem>
#include <optional>

#include "tivask_terminal/tty/shell_command.h"

namespace tivask::tty {

struct PtyOptions {
  // None: the user's login shell.
  std::optional<ShellCommand> shell;
  std::optional<std::filesystem::path> working_directory;
  // The pane's own variables; they win over inherited ones.
  EnvMap env;
  // The child gets `env` (plus the terminal type) and nothing inherited.
  bool clear_env = false;
  // Kept for callers that share options with other platforms: an argv array
  // needs no quoting, so it changes nothing here.
  bool escape_args = false;
  // Read the output until it ends when the shell exits (event loop only).
  bool drain_on_exit = false;
};

}  // namespace tivask::tty
