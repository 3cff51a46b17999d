#pragma once
// Reading and extending wsl.exe argument lists. WSL does not exist on this
// platform; the logic stays for the panes whose profiles name it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tivask::shell {

// The program's file name without folder and extension is "wsl" (ASCII case
// ignored).
bool is_wsl_program(std::string_view program);

struct WslArgumentScan {
  bool distribution_chosen = false;
  std::optional<std::string> distribution;  // by name; none for an id or --system
  std::optional<std::string> user;
  bool start_directory_given = false;
  std::optional<std::string> command;  // the first word of the command to run
  bool complete = true;                // false when an option lacks its value
};

WslArgumentScan scan_wsl_arguments(const std::vector<std::string>& args);

// "--cd", the directory and the arguments (without a leading "~" and without
// an earlier "--cd=" word). None when the program is not wsl, the directory
// is empty or holds a control character or a double quote, or an option
// lacks its value. A directory with a blank or tab is wrapped in double
// quotes.
std::optional<std::vector<std::string>> wsl_args_with_start_directory(std::string_view program,
                                                                      const std::vector<std::string>& args,
                                                                      std::string_view directory);

// True for text holding U+0000..U+001F or U+007F..U+009F.
bool has_control_character(std::string_view text);

}  // namespace tivask::shell
