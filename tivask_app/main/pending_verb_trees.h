#pragma once
// The builders of the verb trees that other modules declare: the control
// client's verbs, the pane and agent verbs, and the plug-in and theme tools.
// Until those modules provide them, each builder lets its command take any
// tokens after it, and the command's handler answers that it is not
// available yet. Each module replaces its builder here when it lands.

#include "tivask_app/cli/command.h"

namespace tivask::app {

cli::Command& add_ctl_subcommands(cli::Command& ctl);
cli::Command& add_pane_subcommands(cli::Command& pane);
cli::Command& add_agent_subcommands(cli::Command& agent);
cli::Command& add_plugin_args(cli::Command& plugin);
cli::Command& add_theme_args(cli::Command& theme);

}  // namespace tivask::app
