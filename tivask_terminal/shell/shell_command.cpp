#include "tivask_terminal/shell/shell_command.h"

#include <unistd.h>

#include <filesystem>

#include "base/ascii_text.h"
#include "base/env.h"
#include "base/log.h"
#include "tivask_terminal/process/program_search.h"
#include "tivask_terminal/shell/integration_files.h"
#include "tivask_terminal/shell/settings_value.h"
#include "tivask_terminal/shell/zsh_bootstrap.h"
#include "tivask_terminal/tty/user_account.h"

namespace tivask::shell {

namespace {

constexpr const char* kLogTarget = "mirvol::platform::shell_integration";

std::optional<std::string> on_path(const std::string& name) {
  auto found = process::resolve_program(name, env_var("PATH").value_or("/usr/local/bin:/usr/bin:/bin"));
  if (!found) return std::nullopt;
  return std::move(*found);
}

bool is_executable_file(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

std::string file_name(const std::string& program) {
  const auto slash = program.rfind('/');
  return slash == std::string::npos ? program : program.substr(slash + 1);
}

}  // namespace

std::optional<std::string> configured_shell() {
  if (auto shell = settings_file_value("shell")) return shell;
  return settings_file_value("executor");
}

std::optional<std::string> login_shell() {
  if (auto shell = env_nonempty("SHELL"); shell && is_executable_file(*shell)) return shell;
  if (auto shell = tty::passwd_shell(); shell && is_executable_file(*shell)) return shell;
  return std::nullopt;
}

std::string find_bash() {
  if (auto bash = env_var("TIVASK_BASH"); bash && is_executable_file(*bash)) return *bash;
  if (auto bash = on_path("bash")) return *bash;
  return "/bin/bash";
}

std::optional<std::string> shell_program_for_setting(const std::string& value) {
  const std::string key = ascii_lowercase(trim_ascii_space(value));
  if (key.empty() || key == "cmd" || key == "powershell" || key == "wsl") return std::nullopt;
  if (key == "bash" || key == "gitbash" || key == "git-bash") return find_bash();
  if (key == "zsh" || key == "pwsh") return on_path(key);
  const std::string program(trim_ascii_space(value));
  if (program.find('/') != std::string::npos) {
    if (is_executable_file(program)) return program;
    return std::nullopt;
  }
  return on_path(program);
}

ShellCommand resolve_shell_command() {
  std::optional<std::string> program;
  if (auto value = configured_shell()) program = shell_program_for_setting(*value);
  if (!program) program = login_shell();
  if (!program) program = find_bash();
  return integrated_shell_command(*program, {});
}

ShellCommand integrated_shell_command(const std::string& program, const std::vector<std::string>& args) {
  const std::string name = file_name(program);
  if (name == "bash") return bash_launch_command(program, args);
  if (name == "zsh") return zsh_launch_command(program, args, env_var("ZDOTDIR"));
  return ShellCommand{program, args, {}};
}

ShellCommand bash_launch_command(const std::string& program, const std::vector<std::string>& args) {
  if (auto rc = shell_integration_bashrc_path()) {
    // A pane is a new shell that loads the user's ~/.bashrc, even when the
    // terminal itself was started from a shell that had loaded it.
    return ShellCommand{program, {"--rcfile", rc->string(), "-i"}, {{"TIVASK_BASHRC_SOURCED", ""}}};
  }
  return ShellCommand{program, args, {}};
}

ShellCommand zsh_launch_command(const std::string& program, const std::vector<std::string>& args,
                                const std::optional<std::string>& user_zdotdir) {
  auto dir = prepare_zsh_integration();
  if (!dir) {
    log::warn(kLogTarget, "Could not prepare zsh integration: {}", dir.error().what());
    return ShellCommand{program, args, {}};
  }
  ShellCommand command{program, args, {}};
  command.env["ZDOTDIR"] = dir->string();
  command.env["TIVASK_ZSH_INTEGRATION"] = dir->string();
  command.env["TIVASK_ZDOTDIR_WAS_SET"] = std::string(user_zdotdir ? "1" : "0");
  command.env["TIVASK_ORIGINAL_ZDOTDIR"] = user_zdotdir.value_or("");
  return command;
}

}  // namespace tivask::shell
