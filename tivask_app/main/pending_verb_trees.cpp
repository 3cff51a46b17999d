#include "tivask_app/main/pending_verb_trees.h"

namespace tivask::app {

namespace {
cli::Command& accept_any_tokens(cli::Command& c) {
  c.accepts_anything = true;
  return c;
}
}  // namespace

cli::Command& add_ctl_subcommands(cli::Command& ctl) { return accept_any_tokens(ctl); }
cli::Command& add_pane_subcommands(cli::Command& pane) { return accept_any_tokens(pane); }
cli::Command& add_agent_subcommands(cli::Command& agent) { return accept_any_tokens(agent); }
cli::Command& add_plugin_args(cli::Command& plugin) { return accept_any_tokens(plugin); }
cli::Command& add_theme_args(cli::Command& theme) { return accept_any_tokens(theme); }

}  // namespace tivask::app
