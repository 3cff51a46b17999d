#pragma once
// Whether this process runs elevated: effective user root reached through
// sudo or pkexec (SUDO_UID or PKEXEC_UID set). A plain root session is not
// elevated.

namespace tivask {

struct ElevationFacts {
  unsigned effective_uid = 0;
  bool sudo_uid_set = false;
  bool pkexec_uid_set = false;
};

bool is_elevated(const ElevationFacts& facts);

// The facts of this process.
ElevationFacts current_elevation_facts();

// Computed once per process and reused.
bool is_process_elevated();

}  // namespace tivask
