#pragma once
// What an auxiliary child process runs: an argv array, never a shell line.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tivask::process {

struct ProcessCommand {
  // A path, or a name looked up in the child's PATH.
  std::string program;
  std::vector<std::string> args;
  std::optional<std::filesystem::path> working_directory;
  // Set over the inherited environment (over nothing with clear_env).
  std::map<std::string, std::string> env;
  bool clear_env = false;
};

}  // namespace tivask::process
