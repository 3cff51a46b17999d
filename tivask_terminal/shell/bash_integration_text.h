#pragma once
// The bash start-up file a bash pane loads with --rcfile: the user's own
// ~/.bashrc, then the prompt reports (exit status, working directory, prompt
// start, title), then the shared bash/zsh functions.

#include <string>

namespace tivask::shell {

// The base bash text, "\n", then the shared text.
const std::string& bashrc_text();

}  // namespace tivask::shell
