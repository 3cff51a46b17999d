#pragma once
// Agent programs that take Shift+Enter as a new line in their own way. The
// pane's detected agent program decides which bytes a plain Shift+Enter sends.

#include <optional>
#include <string_view>

namespace tivask::input {

enum class NewlineAgent {
  claude,     // "claude", "claude-code": a line feed
  codebuddy,  // "codebuddy", "cbc", "codebuddy-code", "codebuddy-lowmem": ESC CR
};

// Recognises the program from its name or path: surrounding quotes are
// stripped, the last path component is taken, lower-cased, and one of the
// extensions .exe, .cmd, .bat, .ps1, .com, .js dropped.
std::optional<NewlineAgent> newline_agent_from_program(std::string_view program);

}  // namespace tivask::input
