#pragma once
// Parses process arguments against a declared command tree (command.h).
//
// Semantics every tree of the program relies on: long options as --name,
// --name=value; clusters of short flags (-qq, -ofoo); an option's value may
// not begin with '-' unless it is attached with '='; "--" turns the rest into
// positionals (or into the after_dash list); a word equal to a sub-command
// name selects it; global arguments are accepted at every depth below their
// command; every command has -h/--help, the root also -V/--version when it
// has a version, and every command with sub-commands a `help` sub-command.

#include <expected>
#include <string>
#include <vector>

#include "tivask_app/cli/command.h"
#include "tivask_app/cli/matches.h"

namespace tivask::cli {

// The parse ended the program: help or version text (status 0, standard
// output) or a usage error (status 2, standard error).
struct ParseExit {
  std::string text;
  int status = 2;
  bool to_stdout() const { return status == 0; }
};

// `args` excludes the program path.
std::expected<Matches, ParseExit> parse_command_line(const Command& root, const std::vector<std::string>& args);

}  // namespace tivask::cli
