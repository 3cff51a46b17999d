#pragma once
// The zsh integration without touching the user's start-up files: ZDOTDIR
// points zsh at three small files of the program, which load the user's own
// files, restore the user's ZDOTDIR and add the prompt reports.

#include <filesystem>
#include <optional>
#include <string>

#include "base/error.h"

namespace tivask::shell {

// The bootstrap folder ("wsl-zsh" in the shell-integration folder); none
// when no private folder can be had.
std::optional<std::filesystem::path> wsl_zsh_integration_dir();

// The texts of ".zshenv", ".zprofile" and ".zshrc" (the last one followed by
// the shared integration text), with LF line ends.
std::string zshenv_text();
std::string zprofile_text();
std::string zshrc_text();

// Writes the three files when this process has not yet done so, or when one
// of them no longer exists as a regular file; gives the folder.
Result<std::filesystem::path> prepare_zsh_integration();

}  // namespace tivask::shell
