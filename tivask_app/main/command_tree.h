#pragma once
// The main program's command line: the top-level command with its program,
// window and terminal options, and the fifteen sub-commands.

#include <string>

#include "tivask_app/cli/command.h"

namespace tivask::app {

// `version` is the release and build identifier, "1.2.3 (abc1234)".
cli::Command build_top_level_command(const std::string& version);

cli::Command& add_window_options(cli::Command& command);
cli::Command& add_cli_subcommands(cli::Command& command);
cli::Command& add_tab_subcommands(cli::Command& tab);
cli::Command& add_view_arguments(cli::Command& view);
// The flag --pretty of the short control verbs.
cli::Command& add_short_output_args(cli::Command& command);

}  // namespace tivask::app
