#pragma once
// The environment of a pane's child, built as an array before the fork (a
// threaded program never calls setenv).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tivask_terminal/tty/pty_options.h"

namespace tivask::tty {

// NAME=VALUE entries: the command's variables first (a shell's integration
// must win), then the pane's own, then the inherited ones (unless
// `clear_env`), a name kept only once (its first occurrence). The inherited
// TERM and COLORTERM are never passed on; the pane gets `term` and
// "truecolor" unless its own variables set them. `inherited` is an
// environ-style array (may be null).
std::vector<std::string> build_child_environment(const ShellCommand& command, const PtyOptions& options,
                                                 const char* const* inherited, std::string_view term);

// The value of `name` in such an array, or none.
std::optional<std::string_view> find_environment_value(const std::vector<std::string>& entries, std::string_view name);

}  // namespace tivask::tty
