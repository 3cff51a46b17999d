#pragma once
// The last adjustments to a local pane's spawn options before its shell is
// created: the start folder of a WSL shell, the environment refresh, the
// terminal-identification variables and the proxy variables.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "tivask_terminal/shell/shell_command.h"
#include "tivask_terminal/tty/pty_options.h"

namespace tivask::shell {

using tty::EnvMap;
// The spawn options the pty layer takes; this step adjusts them in place.
using tty::PtyOptions;

// The settings this step reads (from the settings record).
struct PaneEnvironmentSettings {
  bool refresh_environment = true;
  std::optional<std::string> startup_directory;
};

// Services of other modules, reached through these calls.
struct PaneEnvironmentServices {
  // The complete environment for the pane, given its own variables.
  std::function<Result<EnvMap>(const EnvMap&)> refresh_environment;
  // Places the proxy variables into the environment; true when it set any.
  std::function<bool(EnvMap&)> apply_proxy_environment;
};

// Runs the steps in order; problems are logged or absorbed, never fatal.
void prepare_pane_environment(PtyOptions& options, const PaneEnvironmentSettings& settings,
                              const PaneEnvironmentServices& services);

// A wsl shell gets its start folder as "--cd" (a POSIX working folder, else
// the configured start folder, else "~").
void apply_wsl_start_directory(PtyOptions& options, const std::optional<std::string>& startup_directory);

// PowerShell cannot start in a WSL network share; it starts in the home
// folder instead.
void powershell_unc_directory_fallback(PtyOptions& options);

// The text when `bytes` is valid UTF-8, begins with "/" but not "//" (a
// single "/" counts), and holds no control character.
std::optional<std::string> as_posix_absolute_path(std::string_view bytes);

}  // namespace tivask::shell
