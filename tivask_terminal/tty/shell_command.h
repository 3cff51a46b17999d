#pragma once
// A program to start in a pane: its arguments and the variables it needs in
// its environment (a shell's integration, for one).

#include <map>
#include <string>
#include <vector>

namespace tivask::tty {

// Environment variables by name.
using EnvMap = std::map<std::string, std::string>;

struct ShellCommand {
  std::string program;  // an absolute path, or a name looked up in PATH
  std::vector<std::string> args;
  // Set in the child's environment over the pane's own and inherited ones.
  EnvMap env;

  bool operator==(const ShellCommand&) const = default;
};

}  // namespace tivask::tty
