#pragma once
// The modes other processes start the program in: the two hidden session
// modes chosen by the first argument and the SSH askpass mode chosen by the
// environment. Each ends the process with its own status.

#include <optional>
#include <string>
#include <vector>

namespace tivask::app {

// Status for the hidden session modes, or none when the first argument
// (after the program path) does not select one. Malformed arguments give 2.
std::optional<int> run_internal_session_mode(const std::vector<std::string>& args);

// True when MIRVOL_SSH_ASKPASS is exactly "1" and MIRVOL_SSH_DESTINATION is
// present and not blank.
bool askpass_mode_selected();

// Status for the askpass mode, or none when it is not selected.
std::optional<int> run_ssh_askpass_mode();

}  // namespace tivask::app
