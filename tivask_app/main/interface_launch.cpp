#include "tivask_app/main/interface_launch.h"

#include <csignal>
#include <cstdlib>

#include "base/ascii_text.h"
#include "base/env.h"
#include "base/logger_setup.h"
#include "tivask_app/main/handover/handover.h"
#include "tivask_app/main/utf8_lossy.h"
#include "tivask_app/platform/executable_path.h"
#include "tivask_app/platform/process_elevation.h"
#include "tivask_settings/settings_store.h"

namespace tivask::app {

namespace {

// MIRVOL_CLI for children, and normal Ctrl+C handling.
void prepare_gui_process() {
  if (auto exe = current_executable_path()) ::setenv("MIRVOL_CLI", exe->c_str(), 1);
  std::signal(SIGINT, SIG_DFL);
}

// The directory as text for the running instance; a path that is not UTF-8
// is left out rather than sent mangled.
std::optional<std::string> directory_text(const std::optional<std::filesystem::path>& dir) {
  if (!dir || !is_valid_utf8(dir->string())) return std::nullopt;
  return dir->string();
}

}  // namespace

LaunchSettings launch_settings_from(const settings::SettingsRecord& record) {
  return LaunchSettings{record.shell, record.startup_directory, record.windowing_behavior};
}

std::optional<std::vector<std::string>> command_from_cli_args(const std::vector<std::string>& command) {
  if (command.empty()) return std::nullopt;
  return command;
}

std::optional<std::filesystem::path> working_directory_from_cli(const TerminalOptions& options) {
  const auto& chosen = options.working_directory ? options.working_directory : options.directory;
  if (!chosen) return std::nullopt;
  std::string text = to_utf8_lossy(chosen->string());
  if (text.ends_with('"')) text.pop_back();
  return std::filesystem::path(text);
}

bool path_file_stem_is_wsl(std::string_view program) {
  const auto slash = program.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? program : program.substr(slash + 1);
  if (name != "..") {
    const auto dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  }
  return ascii_lowercase(name) == "wsl";
}

std::optional<std::filesystem::path> resolve_start_directory(const std::filesystem::path& directory, bool wsl) {
  const std::string text = directory.string();
  if (wsl && is_valid_utf8(text)) {
    if (text.find('"') != std::string::npos) return std::nullopt;
    return directory;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(directory, ec)) return std::nullopt;
  auto absolute = std::filesystem::absolute(directory, ec);
  if (ec) return std::nullopt;
  return absolute;
}

std::optional<std::filesystem::path> resolve_launch_directory(const std::optional<std::filesystem::path>& working,
                                                              const LaunchSettings& settings, bool wsl) {
  if (working) return resolve_start_directory(*working, wsl);
  if (settings.startup_directory && !is_ascii_blank(*settings.startup_directory))
    return resolve_start_directory(std::string(trim_ascii_space(*settings.startup_directory)), wsl);
  if (wsl) return std::nullopt;
  std::error_code ec;
  auto current = std::filesystem::current_path(ec);
  if (ec) return std::nullopt;
  return resolve_start_directory(current, false);
}

LaunchServices default_launch_services() {
  LaunchServices s;
  s.is_elevated = []() -> std::optional<bool> { return is_process_elevated(); };
  // A settings file that cannot be read gives every setting its default.
  s.load_settings = [] {
    return launch_settings_from(settings::SettingsRecord::from_map(settings::load_settings_map_or_empty()));
  };
  s.shell_program = [](const std::optional<std::string>&) -> std::optional<std::string> { return std::nullopt; };
  s.validate_shell_id = [](const std::string&) -> Status {
    return fail(Error::other("choosing a shell with --shell is not available yet"));
  };
  s.init_logger = [](const Options& o) {
    return init_logger(LogVerbosity{o.verbose, o.quiet, o.print_events});
  };
  s.handover_window_create = [](const auto& cwd, const auto& shell) { return handover_window_create(cwd, shell); };
  s.handover_new_tab = [](const auto& cwd, const auto& shell) { return handover_new_tab(cwd, shell); };
  // WSL guests do not exist on this platform: nothing to warm up.
  s.start_wsl_warmup = [](const std::optional<std::string>&) {};
  s.run_gui = [](LaunchRequest) -> Status { return fail(Error::other("the Mirvol window is not available yet")); };
  return s;
}

Status launch_interface(const Options& options, const LaunchServices& services) {
  prepare_gui_process();
  if (options.daemon || options.ref_test)
    return fail(Error::other(std::string("the legacy-only mode ") + (options.daemon ? "--daemon" : "--ref-test") +
                             " is unavailable in this build of Mirvol"));
  const auto& terminal = options.window_options.terminal_options;
  std::optional<std::string> shell_id;
  if (terminal.shell && !is_ascii_blank(*terminal.shell)) shell_id = std::string(trim_ascii_space(*terminal.shell));
  auto command = command_from_cli_args(terminal.command);

  const auto program = command ? std::optional<std::string>(command->front()) : services.shell_program(shell_id);
  const bool wsl = program && path_file_stem_is_wsl(*program);
  const auto working = working_directory_from_cli(terminal);
  const auto start_directory = working ? resolve_start_directory(*working, wsl) : std::nullopt;

  if (auto logger = services.init_logger(options); !logger) return fail(logger.error());

  if (shell_id)
    if (auto valid = services.validate_shell_id(*shell_id); !valid) return fail(valid.error());

  const auto elevated = services.is_elevated();
  if (!command && elevated && !*elevated) {
    const LaunchSettings settings = services.load_settings();
    const auto handover_program = services.shell_program(shell_id ? shell_id : settings.shell);
    const bool handover_wsl = handover_program && path_file_stem_is_wsl(*handover_program);
    const auto cwd = directory_text(resolve_launch_directory(working, settings, handover_wsl));
    const bool handled = settings.windowing_behavior == WindowingBehavior::use_new
                             ? services.handover_window_create(cwd, shell_id)
                             : services.handover_new_tab(cwd, shell_id);
    if (handled) return {};
  }

  if (!command) services.start_wsl_warmup(shell_id);
  return services.run_gui(LaunchRequest{start_directory, std::move(command), shell_id, options.config_file,
                                        options.launched_at_login});
}

}  // namespace tivask::app
