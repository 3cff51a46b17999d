#include "tivask_terminal/shell/wsl_arguments.h"

#include <algorithm>

#include "base/ascii_text.h"


namespace tivask::shell {

namespace {

// Options followed by a value in the next argument.
bool takes_value(std::string_view arg) {
  return arg == "-d" || arg == "--distribution" || arg == "--distribution-id" || arg == "-u" || arg == "--user" ||
         arg == "--cd" || arg == "--shell-type";
}

}  // namespace

bool is_wsl_program(std::string_view program) {
  const auto slash = program.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? program : program.substr(slash + 1);
  if (const auto dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return ascii_equal_ignore_case(name, "wsl");
}

WslArgumentScan scan_wsl_arguments(const std::vector<std::string>& args) {
  WslArgumentScan scan;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (i == 0 && arg == "~") {
      scan.start_directory_given = true;
      continue;
    }
    if (arg == "--exec" || arg == "-e" || arg == "--") {
      if (i + 1 < args.size()) scan.command = args[i + 1];
      return scan;
    }
    if (arg.starts_with("--distribution=")) {
      scan.distribution_chosen = true;
      scan.distribution = arg.substr(15);
      continue;
    }
    if (arg.starts_with("--user=")) {
      scan.user = arg.substr(7);
      continue;
    }
    if (arg.starts_with("--cd=")) {
      scan.start_directory_given = true;
      continue;
    }
    if (arg.starts_with("--shell-type=")) continue;
    if (arg == "--system") {
      scan.distribution_chosen = true;
      continue;
    }
    if (takes_value(arg)) {
      if (i + 1 >= args.size()) {
        scan.complete = false;
        return scan;
      }
      const std::string& value = args[++i];
      if (arg == "-d" || arg == "--distribution") {
        scan.distribution_chosen = true;
        scan.distribution = value;
      } else if (arg == "--distribution-id") {
        scan.distribution_chosen = true;
      } else if (arg == "-u" || arg == "--user") {
        scan.user = value;
      } else if (arg == "--cd") {
        scan.start_directory_given = true;
      }
      continue;
    }
    scan.command = arg;
    return scan;
  }
  return scan;
}

bool has_control_character(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) return true;
    if (c == 0xc2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9f) return true;
    }
  }
  return false;
}

std::optional<std::vector<std::string>> wsl_args_with_start_directory(std::string_view program,
                                                                      const std::vector<std::string>& args,
                                                                      std::string_view directory) {
  if (directory.empty() || has_control_character(directory) || directory.find('"') != std::string_view::npos) {
    return std::nullopt;
  }
  if (!is_wsl_program(program) || !scan_wsl_arguments(args).complete) return std::nullopt;
  std::string dir(directory);
  if (dir.find_first_of(" \t") != std::string::npos) dir = "\"" + dir + "\"";
  std::vector<std::string> result{"--cd", dir};
  for (size_t i = 0; i < args.size(); ++i) {
    if (i == 0 && args[i] == "~") continue;
    if (args[i].starts_with("--cd=")) continue;
    result.push_back(args[i]);
  }
  return result;
}

}  // namespace tivask::shell
