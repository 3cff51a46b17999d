#pragma once
// Which program a local pane starts, and the arguments and variables that
// give a bash or zsh the program's integration.

#include <optional>
#include <string>
#include <vector>

#include "tivask_terminal/tty/shell_command.h"

namespace tivask::shell {

using tty::ShellCommand;

// The settings' "shell" value, else its "executor" value (an empty "shell"
// counts and is kept).
std::optional<std::string> configured_shell();

// The user's login shell: $SHELL, else the passwd entry; none when neither
// names an executable file.
std::optional<std::string> login_shell();

// The program a configured shell value selects: "bash" (also "gitbash",
// "git-bash"), "zsh", "pwsh" or a program name or path that can be found.
// Values naming shells of other systems ("cmd", "powershell", "wsl"), an
// empty value and anything not found give none.
std::optional<std::string> shell_program_for_setting(const std::string& value);

// The default shell of a pane: the configured shell, else the login shell,
// else bash; with the integration for bash and zsh. Never fails.
ShellCommand resolve_shell_command();

// `program` with the integration when it is a bash or a zsh (by file name),
// else unchanged with `args`.
ShellCommand integrated_shell_command(const std::string& program, const std::vector<std::string>& args);

// bash with "--rcfile <rc path> -i" (and the nested-shell guard cleared)
// when the rc file can be written, else with `args` unchanged.
ShellCommand bash_launch_command(const std::string& program, const std::vector<std::string>& args);

// zsh with ZDOTDIR pointing at the bootstrap folder, and the user's own
// ZDOTDIR (`user_zdotdir`) handed over for the bootstrap to restore.
ShellCommand zsh_launch_command(const std::string& program, const std::vector<std::string>& args,
                                const std::optional<std::string>& user_zdotdir);

// Where bash is: TIVASK_BASH when it names a file, else bash on PATH, else
// /bin/bash.
std::string find_bash();

}  // namespace tivask::shell
