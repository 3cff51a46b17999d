#pragma once

#include <optional>
#include <string>

namespace tivask {

// One completion offered for a shell command line.
struct CompletionCandidate {
  std::string text;                     // the insertion text, quoted for the shell where needed
  std::optional<std::string> raw_text;  // the unquoted value `text` was made from
};

}  // namespace tivask
