#include "tivask_terminal/shell/pane_environment.h"

#include <sys/stat.h>

#include "base/ascii_text.h"
#include "base/env.h"
#include "base/log.h"
#include "tivask_terminal/shell/terminal_type.h"
#include "tivask_terminal/shell/wsl_arguments.h"
#include "tivask_terminal/shell/wslenv.h"

namespace tivask::shell {

namespace {

constexpr const char* kLogTarget = "mirvol::platform::environment";
constexpr const char* kLegacyConsoleVariable = "GROK_FORCE_LEGACY_CONSOLE";

// A start folder from the settings: an absolute POSIX path as it stands
// (none when it holds a double quote), else an existing folder made absolute.
std::optional<std::string> resolve_start_directory(const std::string& text) {
  if (auto posix = as_posix_absolute_path(text)) {
    if (posix->find('"') != std::string::npos) return std::nullopt;
    return posix;
  }
  struct stat st {};
  if (::lstat(text.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  std::error_code ec;
  auto absolute = std::filesystem::absolute(text, ec);
  if (ec) return std::nullopt;
  return absolute.string();
}

// The server of a UNC path ("\\server\share", "//server/share", or the
// verbatim "\\?\UNC\server\share"); none for other paths.
std::optional<std::string_view> unc_server(std::string_view path) {
  auto is_sep = [](char c) { return c == '\\' || c == '/'; };
  if (path.size() < 3 || !is_sep(path[0]) || !is_sep(path[1])) return std::nullopt;
  std::string_view rest = path.substr(2);
  if (rest.starts_with("?\\")) {
    if (!ascii_equal_ignore_case(rest.substr(0, 6), "?\\UNC\\")) return std::nullopt;
    rest = rest.substr(6);
  }
  const auto end = rest.find_first_of("\\/");
  if (end == std::string_view::npos || end == 0 || end + 1 >= rest.size()) return std::nullopt;
  return rest.substr(0, end);
}

}  // namespace

std::optional<std::string> as_posix_absolute_path(std::string_view bytes) {
  if (bytes.empty() || !is_valid_utf8(bytes) || bytes.front() != '/' || bytes.starts_with("//")) return std::nullopt;
  if (has_control_character(bytes)) return std::nullopt;
  return std::string(bytes);
}

void apply_wsl_start_directory(PtyOptions& options, const std::optional<std::string>& startup_directory) {
  if (!options.shell || !is_wsl_program(options.shell->program)) return;
  const WslArgumentScan scan = scan_wsl_arguments(options.shell->args);
  std::optional<std::string> posix;
  if (options.working_directory) posix = as_posix_absolute_path(options.working_directory->string());

  std::string directory;
  if (options.working_directory && scan.start_directory_given) {
    if (posix) options.working_directory.reset();
    return;
  }
  if (posix) {
    directory = *posix;
  } else {
    if (scan.command || (!options.working_directory && scan.start_directory_given)) return;
    const std::string configured(trim_ascii_space(startup_directory.value_or("")));
    directory = std::string("~");  // a move: GCC 12 warns falsely on short literal copies at -O3
    if (!configured.empty()) {
      if (auto resolved = resolve_start_directory(configured); resolved && is_valid_utf8(*resolved)) directory = *resolved;
    }
  }
  if (auto args = wsl_args_with_start_directory(options.shell->program, options.shell->args, directory)) {
    options.shell->args = std::move(*args);
  }
  if (posix) options.working_directory.reset();
}

void powershell_unc_directory_fallback(PtyOptions& options) {
  if (!options.working_directory) return;
  const std::string directory = options.working_directory->string();
  const auto server = unc_server(directory);
  if (!server || !is_valid_utf8(*server) ||
      !(ascii_equal_ignore_case(*server, "wsl$") || ascii_equal_ignore_case(*server, "wsl.localhost"))) {
    return;
  }
  const ShellCommand shell = options.shell ? *options.shell : resolve_shell_command();
  const auto slash = shell.program.find_last_of("/\\");
  const std::string name = ascii_lowercase(slash == std::string::npos ? shell.program : shell.program.substr(slash + 1));
  if (name != "powershell" && name != "powershell.exe" && name != "pwsh" && name != "pwsh.exe") return;
  if (auto home = env_nonempty("HOME")) options.working_directory = *home;
}

void prepare_pane_environment(PtyOptions& options, const PaneEnvironmentSettings& settings,
                              const PaneEnvironmentServices& services) {
  apply_wsl_start_directory(options, settings.startup_directory);
  powershell_unc_directory_fallback(options);

  // Only the pane's own choice keeps TERM and COLORTERM; an inherited value
  // describes some other terminal.
  const bool own_term = options.env.contains("TERM");
  const bool own_colorterm = options.env.contains("COLORTERM");
  if (settings.refresh_environment && services.refresh_environment) {
    if (auto refreshed = services.refresh_environment(options.env)) {
      options.env = std::move(*refreshed);
      options.clear_env = true;
    } else {
      log::warn(kLogTarget, "Could not refresh the environment for a new pane: {}", refreshed.error().what());
    }
  }
  if (!own_term) options.env["TERM"] = terminal_type();
  if (!own_colorterm) options.env["COLORTERM"] = kColorTerm;
  if (!env_var(kLegacyConsoleVariable) && !options.env.contains(kLegacyConsoleVariable)) {
    options.env[kLegacyConsoleVariable] = std::string("0");
  }

  if (services.apply_proxy_environment && services.apply_proxy_environment(options.env) && options.shell &&
      is_wsl_program(options.shell->program)) {
    std::optional<std::string> inherited;
    if (!options.clear_env) {
      if (auto own = env_var("WSLENV"); own && is_valid_utf8(*own)) inherited = own;
    }
    forward_proxy_env_to_wsl(options.env, inherited);
  }
}

}  // namespace tivask::shell
