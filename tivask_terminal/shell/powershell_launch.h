#pragma once
// Pieces of a PowerShell launch with the program's prompt script. The script
// itself is not provided on this platform; these stay for the profiles that
// name PowerShell.

#include <string>
#include <string_view>
#include <vector>

namespace tivask::shell {

// `args` followed by "-NoExit", "-ExecutionPolicy", "Bypass", "-Command" and
// ". '<script path>'".
std::vector<std::string> powershell_integration_args(std::vector<std::string> args, std::string_view script_path);

// A folder named "<version>-<64 hexadecimal digits>": the version begins with
// a digit and holds ASCII letters, digits, "+", "-" and ".".
bool is_version_tag_dir(std::string_view name);

}  // namespace tivask::shell
