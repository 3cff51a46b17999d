#pragma once
// The terminal type a pane announces to its programs. The program's own
// terminfo entry is used only where terminfo readers will find it.

#include <string>
#include <string_view>

namespace tivask::tty {

inline constexpr std::string_view kTerminfoEntry = "tivask";
inline constexpr std::string_view kFallbackTerm = "xterm-256color";
inline constexpr std::string_view kColorTerm = "truecolor";

// Whether the entry is present in a directory that terminfo searches
// (TERMINFO or ~/.terminfo, TERMINFO_DIRS, PREFIX, then the system folders).
// Searched afresh on every call, so installing the entry helps the next pane.
bool terminfo_exists();

// The value of TERM for a new pane.
std::string pane_term();

}  // namespace tivask::tty
