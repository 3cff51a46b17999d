#include "tivask_app/main/entry.h"

#include <cstdio>
#include <iostream>

#include <fmt/format.h>

#include "base/panic.h"
#include "base/quoted_text.h"
#include "tivask_app/cli/parser.h"
#include "tivask_app/main/boot_trace.h"
#include "tivask_app/main/command_tree.h"
#include "tivask_app/main/env_twins.h"
#include "tivask_app/main/hidden_modes.h"
#include "tivask_app/main/native_view_cli/view_command.h"
#include "tivask_app/main/option_overrides.h"
#include "tivask_config/migrate.h"
#include "tivask_settings/legacy_migration.h"

namespace tivask::app {

namespace {

int report_failure(const Error& error) {
  fmt::print(stderr, "Error: {}\n", failure_debug_text(error));
  std::fflush(stderr);
  return 1;
}

// A handler whose subsystem this build does not have yet.
int numeric_not_available(const std::string& name) {
  fmt::print(stderr, "mirvol {}: not available yet\n", name);
  std::fflush(stderr);
  return 1;
}

Status failure_not_available(const std::string& name) {
  return fail(Error::other("mirvol " + name + " is not available yet"));
}

int from_status(const Status& status) { return status ? 0 : report_failure(status.error()); }

int dispatch(CliCommand command, const EntryServices& services) {
  struct Visitor {
    const EntryServices& services;
    int operator()(predict::Options) const { return numeric_not_available("predict"); }
    int operator()(native_view_cli::Options o) const { return run_view_command(std::move(o)); }
    int operator()(ControlOptions) const { return from_status(failure_not_available("ctl")); }
    int operator()(EnvOptions) const { return from_status(failure_not_available("env")); }
    int operator()(WindowResourceOptions) const { return from_status(failure_not_available("window")); }
    int operator()(TabResourceOptions) const { return from_status(failure_not_available("tab")); }
    int operator()(PaneOptions) const { return from_status(failure_not_available("pane")); }
    int operator()(AgentOptions) const { return from_status(failure_not_available("agent")); }
    int operator()(MigrateOptions o) const {
      const config::MigrateOptions options{std::move(o.config_file), o.dry_run, o.skip_imports, o.skip_renames,
                                           o.silent};
      const int status = config::run_migrate_command(options, std::cout, std::cerr);
      std::cout.flush();
      return status;
    }
    int operator()(ConfigOptions o) const { return run_config_command(std::move(o), services.config, stdout, stderr); }
    int operator()(plugin::Options) const { return numeric_not_available("plugin"); }
    int operator()(theme::Options) const { return numeric_not_available("theme"); }
    int operator()(NotifyTestCommand) const { return numeric_not_available("notify-test"); }
    int operator()(SetupAiOptions o) const {
      if (o.wsl) return numeric_not_available("setup-ai --wsl");
      if (o.ssh) return numeric_not_available("setup-ai --ssh");
      return numeric_not_available("setup-ai");
    }
    int operator()(SshOptions) const { return numeric_not_available("ssh"); }
  };
  return std::visit(Visitor{services}, std::move(command));
}

}  // namespace

std::string failure_debug_text(const Error& error) { return quoted_text(error.message); }

EntryServices default_entry_services() {
  EntryServices s;
  s.migrate_legacy_data = [] { return settings::migrate_legacy_data(); };
  s.install_panic_hook = [] { tivask::install_panic_hook(); };
  s.launch = default_launch_services();
  s.config = default_config_services();
  return s;
}

int run_entry(const std::vector<std::string>& args, const std::string& version, const EntryServices& services) {
  if (auto status = run_internal_session_mode(args)) return *status;
  apply_env_twins();
  if (auto status = run_ssh_askpass_mode()) return *status;
  boot_clock();
  boot_trace("main enter");
  // A parent console is simply inherited here: there is nothing to attach.

  const cli::Command top = build_top_level_command(version);
  auto parsed = cli::parse_command_line(top, args);
  if (!parsed) {
    std::FILE* stream = parsed.error().to_stdout() ? stdout : stderr;
    std::fputs(parsed.error().text.c_str(), stream);
    std::fflush(stream);
    return parsed.error().status;
  }
  Options options = options_from_matches(*parsed);
  if (parsed->subcommand) {
    auto command = cli_command_from_matches(*parsed);
    if (!command) {
      fmt::print(stderr, "error: {}\n", command.error().message);
      return 2;
    }
    options.subcommand = std::move(*command);
  }

  options.option_overrides = parse_option_overrides(options.window_options.option, stderr);
  std::fflush(stderr);

  if (auto migrated = services.migrate_legacy_data(); !migrated) return report_failure(migrated.error());
  services.install_panic_hook();

  if (options.subcommand) return dispatch(std::move(*options.subcommand), services);
  return from_status(launch_interface(options, services.launch));
}

}  // namespace tivask::app
