#include "tivask_terminal/shell/powershell_launch.h"

#include <algorithm>

#include "base/ascii_text.h"
#include "base/hex_digit.h"

namespace tivask::shell {

namespace {


}  // namespace

std::vector<std::string> powershell_integration_args(std::vector<std::string> args, std::string_view script_path) {
  for (const char* fixed : {"-NoExit", "-ExecutionPolicy", "Bypass", "-Command"}) args.emplace_back(fixed);
  args.push_back(". '" + std::string(script_path) + "'");
  return args;
}

bool is_version_tag_dir(std::string_view name) {
  const auto dash = name.rfind('-');
  if (dash == std::string_view::npos) return false;
  const std::string_view head = name.substr(0, dash);
  const std::string_view tail = name.substr(dash + 1);
  if (tail.size() != 64 || !std::all_of(tail.begin(), tail.end(), is_hex_digit)) return false;
  if (head.empty() || !(head[0] >= '0' && head[0] <= '9')) return false;
  return std::all_of(head.begin(), head.end(), [](char c) { return is_ascii_alnum(c) || c == '+' || c == '-' || c == '.'; });
}

}  // namespace tivask::shell
