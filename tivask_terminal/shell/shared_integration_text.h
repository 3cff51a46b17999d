#pragma once
// The integration functions that bash and zsh share: connection boundaries,
// the editor query, pointer operations on the edited line and the accepted
// command report. Each shell's own start-up text defines __mirvol_shell_token
// before this text runs.

#include <string>
#include <string_view>

namespace tivask::shell {

// A copy of `text` with every CR LF pair turned into LF (a lone CR stays).
std::string crlf_to_lf(std::string_view text);

// The four pieces joined with "\n", LF line ends; built once per process.
const std::string& shared_shell_integration_text();

}  // namespace tivask::shell
