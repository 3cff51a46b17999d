#include "tivask_app/platform/process_elevation.h"

#include <unistd.h>

#include "base/env.h"

namespace tivask {

bool is_elevated(const ElevationFacts& facts) {
  return facts.effective_uid == 0 && (facts.sudo_uid_set || facts.pkexec_uid_set);
}

ElevationFacts current_elevation_facts() {
  return {static_cast<unsigned>(::geteuid()), env_var("SUDO_UID").has_value(), env_var("PKEXEC_UID").has_value()};
}

bool is_process_elevated() {
  static const bool elevated = is_elevated(current_elevation_facts());
  return elevated;
}

}  // namespace tivask
