#pragma once
// Launching the windowed workspace when the command line names no
// sub-command: prepare the process, build the launch request, install the
// logger, validate the shell id, hand the launch over to a running instance
// where it can, and otherwise start this process's own interface.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "tivask_app/main/options.h"
#include "tivask_settings/settings_record.h"

namespace tivask::app {

using WindowingBehavior = settings::WindowingBehavior;

// The settings the launch reads.
struct LaunchSettings {
  std::optional<std::string> shell;
  std::optional<std::string> startup_directory;
  WindowingBehavior windowing_behavior = WindowingBehavior::use_any_existing;
};

// The three fields of the settings record.
LaunchSettings launch_settings_from(const settings::SettingsRecord& record);

struct LaunchRequest {
  std::optional<std::filesystem::path> start_directory;
  std::optional<std::vector<std::string>> command;
  std::optional<std::string> shell_id;
  std::optional<std::filesystem::path> config_file;
  bool launched_at_login = false;
};

// What the launch needs from other modules, so each step can be replaced in
// tests and filled in as those modules arrive.
struct LaunchServices {
  // None when the elevation state cannot be read.
  std::function<std::optional<bool>()> is_elevated;
  std::function<LaunchSettings()> load_settings;
  // The program a start of this shell id (or, without one, the default
  // shell) would run; none when unknown.
  std::function<std::optional<std::string>(const std::optional<std::string>& shell_id)> shell_program;
  std::function<Status(const std::string& shell_id)> validate_shell_id;
  std::function<Result<std::filesystem::path>(const Options&)> init_logger;
  std::function<bool(const std::optional<std::string>& cwd, const std::optional<std::string>& shell)>
      handover_window_create;
  std::function<bool(const std::optional<std::string>& cwd, const std::optional<std::string>& shell)> handover_new_tab;
  std::function<void(const std::optional<std::string>& shell_id)> start_wsl_warmup;
  std::function<Status(LaunchRequest)> run_gui;
};

LaunchServices default_launch_services();

std::optional<std::vector<std::string>> command_from_cli_args(const std::vector<std::string>& command);

// --working-directory, else the positional directory, with one trailing
// double quote removed.
std::optional<std::filesystem::path> working_directory_from_cli(const TerminalOptions& options);

// True when the file stem of `program` (after the last / or \, before the
// last dot; ".." stays whole) is "wsl", ignoring case.
bool path_file_stem_is_wsl(std::string_view program);

// With `wsl`: the path as text unless it holds a double quote. Otherwise the
// absolute path of an existing directory, else none.
std::optional<std::filesystem::path> resolve_start_directory(const std::filesystem::path& directory, bool wsl);

// The working directory, else the settings' start-up directory when not
// blank, resolved as above; with neither (and not WSL) the current directory.
std::optional<std::filesystem::path> resolve_launch_directory(const std::optional<std::filesystem::path>& working,
                                                              const LaunchSettings& settings, bool wsl);

// The outcome of main on this road: success (status 0) or the failure.
Status launch_interface(const Options& options, const LaunchServices& services);

}  // namespace tivask::app
