#pragma once
// The main program's start-up sequence: hidden modes, environment twins,
// askpass mode, boot trace, command line, option overrides, legacy data
// migration, panic hook, then a sub-command or the interface launch.

#include <functional>
#include <string>
#include <vector>

#include "base/error.h"
#include "tivask_app/main/config_command.h"
#include "tivask_app/main/interface_launch.h"

namespace tivask::app {

struct EntryServices {
  std::function<Status()> migrate_legacy_data;
  std::function<void()> install_panic_hook;
  LaunchServices launch;
  ConfigServices config;
};

EntryServices default_entry_services();

// `args` excludes the program path; `version` is "1.2.3 (abc1234)". Returns
// the exit status.
int run_entry(const std::vector<std::string>& args, const std::string& version,
              const EntryServices& services = default_entry_services());

// How a failure returned by the entry reads after "Error: ": the message in
// double quotes, with quotes, backslashes and control characters escaped.
std::string failure_debug_text(const Error& error);

}  // namespace tivask::app
