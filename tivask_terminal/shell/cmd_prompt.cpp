#include "tivask_terminal/shell/cmd_prompt.h"

#include <string>

#include "base/ascii_text.h"
#include "base/env.h"

namespace tivask::shell {

void apply_cmd_prompt(const PtyOptions& caller, PtyOptions& copy) {
  if (!caller.shell) return;
  const std::string& program = caller.shell->program;
  const auto slash = program.find_last_of("/\\");
  const std::string_view name = slash == std::string::npos ? std::string_view(program) : std::string_view(program).substr(slash + 1);
  if (!ascii_equal_ignore_case(name, "cmd.exe") && !ascii_equal_ignore_case(name, "cmd")) return;

  std::optional<std::string> base;
  for (const auto& [key, value] : caller.env) {
    if (ascii_equal_ignore_case(key, "PROMPT")) {
      base = value;
      break;
    }
  }
  if (!base && !caller.clear_env) {
    if (auto own = env_var("PROMPT"); own && is_valid_utf8(*own)) base = own;
  }
  if (!base) base = "$P$G";

  const std::string end = "\x1b]133;B\x07" + std::string(kCmdPromptUserVar);
  std::string value;
  if (base->size() >= end.size() && base->starts_with(kCmdPromptStart) && base->ends_with(end)) {
    value = *base;
  } else {
    std::string_view core = *base;
    if (core.size() >= kCmdPromptUserVar.size() && core.starts_with(kCmdPromptUserVar)) {
      core.remove_prefix(kCmdPromptUserVar.size());
    }
    value = std::string(kCmdPromptStart) + std::string(core) + end;
  }
  std::erase_if(copy.env, [](const auto& entry) { return ascii_equal_ignore_case(entry.first, "prompt"); });
  copy.env["PROMPT"] = value;
}

}  // namespace tivask::shell
