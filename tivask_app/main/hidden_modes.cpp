#include "tivask_app/main/hidden_modes.h"

#include <cstdint>
#include <cstdio>
#include <limits>

#include "base/ascii_text.h"
#include "base/decimal.h"
#include "base/env.h"

namespace tivask::app {

namespace {

int not_available(const char* what) {
  std::fprintf(stderr, "mirvol: %s is not available yet\n", what);
  return 1;
}


}  // namespace

std::optional<int> run_internal_session_mode(const std::vector<std::string>& args) {
  if (args.empty()) return std::nullopt;
  if (args[0] == "--internal-codex-session-worker") {
    if (args.size() != 1) return 2;
    return not_available("the session identity worker");
  }
  if (args[0] == "--internal-codex-session-probe") {
    if (args.size() != 3) return 2;
    const auto pid = parse_decimal<std::uint64_t>(args[1]);
    const auto generation = parse_decimal<std::uint64_t>(args[2]);
    if (!pid || *pid > std::numeric_limits<std::uint32_t>::max() || !generation) return 2;
    return not_available("the session identity probe");
  }
  return std::nullopt;
}

bool askpass_mode_selected() {
  const auto flag = env_var("MIRVOL_SSH_ASKPASS");
  const auto destination = env_var("MIRVOL_SSH_DESTINATION");
  return flag && *flag == "1" && destination && !is_ascii_blank(*destination);
}

std::optional<int> run_ssh_askpass_mode() {
  if (!askpass_mode_selected()) return std::nullopt;
  return not_available("the SSH password prompt");
}

}  // namespace tivask::app
