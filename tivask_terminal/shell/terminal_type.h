#pragma once
// TERM and COLORTERM for programs in a pane: the terminal's own terminfo
// entry when it is installed where terminfo readers look, else xterm's.

#include <filesystem>
#include <string>
#include <vector>

namespace tivask::shell {

inline constexpr const char* kTerminfoEntry = "tivask";
inline constexpr const char* kFallbackTerm = "xterm-256color";
inline constexpr const char* kColorTerm = "truecolor";

// The folders terminfo readers search, in order: TERMINFO (else
// ~/.terminfo), the parts of TERMINFO_DIRS, the terminfo folders under
// PREFIX, then the system folders.
std::vector<std::filesystem::path> terminfo_search_dirs();

// Whether the entry exists in one of those folders (under "t" or "74").
bool terminfo_exists();

// "tivask" when terminfo_exists(), else "xterm-256color". Read anew at each
// pane start, so installing the entry takes effect for the next pane.
std::string terminal_type();

}  // namespace tivask::shell
