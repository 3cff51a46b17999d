#include "tivask_app/input/agent_newline.h"

#include <string>

#include "tivask_config/unicode_text.h"

namespace tivask::input {

std::optional<NewlineAgent> newline_agent_from_program(std::string_view program) {
  while (!program.empty() && (program.front() == '"' || program.front() == '\'')) program.remove_prefix(1);
  while (!program.empty() && (program.back() == '"' || program.back() == '\'')) program.remove_suffix(1);
  const auto slash = program.find_last_of("/\\");
  if (slash != std::string_view::npos) program.remove_prefix(slash + 1);
  std::string name = config::full_case_lower(program);
  for (std::string_view ext : {".exe", ".cmd", ".bat", ".ps1", ".com", ".js"}) {
    if (name.size() > ext.size() && name.ends_with(ext)) {
      name.resize(name.size() - ext.size());
      break;
    }
  }
  if (name == "claude" || name == "claude-code") return NewlineAgent::claude;
  if (name == "codebuddy" || name == "cbc" || name == "codebuddy-code" || name == "codebuddy-lowmem") {
    return NewlineAgent::codebuddy;
  }
  return std::nullopt;
}

}  // namespace tivask::input
