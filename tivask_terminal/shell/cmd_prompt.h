#pragma once
// A Command Prompt pane's PROMPT wrapped in the prompt-start and input-start
// marks, so that every prompt it prints reports itself to the terminal.

#include <string_view>

#include "tivask_terminal/shell/pane_environment.h"

namespace tivask::shell {

inline constexpr std::string_view kCmdPromptStart = "\x1b]133;A\x07";
inline constexpr std::string_view kCmdPromptUserVar = "\x1b]1337;SetUserVar=mirvol_cmd_prompt=MQ==\x07";

// When `caller` names a cmd program, sets PROMPT in `copy.env` to the
// caller's (or the inherited, or the default "$P$G") prompt between the
// marks, replacing every differently spelled PROMPT there.
void apply_cmd_prompt(const PtyOptions& caller, PtyOptions& copy);

}  // namespace tivask::shell
