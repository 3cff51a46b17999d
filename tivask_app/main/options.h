#pragma once
// The top-level record of the main program's command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <toml++/toml.h>

#include "base/error.h"
#include "tivask_app/cli/matches.h"
#include "tivask_app/main/cli_command.h"

namespace tivask::app {

struct WindowClass {
  std::string general;
  std::string instance;
};

// "a" → a/a; "a,b" → a/b; either side may be empty; a second comma is
// rejected with "Too many parameters".
Result<WindowClass> parse_window_class(std::string_view text);

struct TerminalOptions {
  std::optional<std::filesystem::path> directory;
  std::optional<std::filesystem::path> working_directory;
  std::optional<std::string> shell;
  bool hold = false;
  std::vector<std::string> command;
};

struct WindowIdentity {
  std::optional<std::string> title;
  std::optional<WindowClass> window_class;
};

struct WindowOptions {
  TerminalOptions terminal_options;
  WindowIdentity window_identity;
  std::vector<std::string> option;
};

// One `-o` value that parsed as a TOML document.
struct OptionOverride {
  std::string text;
  toml::table table;
};

struct Options {
  bool print_events = false;
  bool ref_test = false;
  std::optional<std::string> embed;
  bool gpu_shell = false;
  bool launched_at_login = false;
  std::optional<std::filesystem::path> config_file;
  std::uint8_t quiet = 0;
  std::uint8_t verbose = 0;
  bool daemon = false;
  WindowOptions window_options;
  std::optional<CliCommand> subcommand;
  std::vector<OptionOverride> option_overrides;  // filled by the entry, not the parser
};

// The top-level fields (not the sub-command) from the parse result.
Options options_from_matches(const cli::Matches& m);

}  // namespace tivask::app
