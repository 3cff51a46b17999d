#pragma once
// The current user's passwd entry fields that panes fall back on.

#include <optional>
#include <string>

namespace tivask::tty {

// The home folder: $HOME when set and not empty, else the passwd entry's.
std::optional<std::string> user_home();
// The passwd entry's login shell, when it names one.
std::optional<std::string> passwd_shell();

}  // namespace tivask::tty
