#pragma once
// A program to start in a pane with its arguments.

#include <string>
#include <vector>

namespace tivask::tty {

struct ShellCommand {
  std::string program;
  std::vector<std::string> args;
  friend bool operator==(const ShellCommand&, const ShellCommand&) = default;
};

}  // namespace tivask::tty
