#pragma once
// Whether a WSL guest can run the zsh integration: its login shell and
// whether the bootstrap files are readable from inside it. WSL does not
// exist on this platform: the registry lookups answer "none", and starting
// wsl.exe fails like any missing program; the probe's script and the parsing
// of its answer stay as they are.

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tivask_terminal/process/process_command.h"

namespace tivask::shell {

struct GuestShell {
  bool login_zsh = false;
  bool readable = false;
  bool operator==(const GuestShell&) const = default;
};

// "GuestShell { login_zsh: true, readable: false }".
std::string debug_text(const GuestShell& guest);

struct WslTarget {
  std::string distribution;
  std::optional<std::string> user;
};

// The POSIX script the guest's sh reads from standard input; it prints the
// two lines "shell=..." and "bootstrap=...".
std::string guest_probe_script();

// The answer in the probe's output; none (with a warning) when either line
// is missing.
std::optional<GuestShell> parse_guest_shell_probe(std::string_view output, std::string_view distribution);

// wsl.exe selecting the distribution (and user), ending with the option that
// runs the following arguments directly.
process::ProcessCommand wsl_exec_command(const std::string& distribution, const std::optional<std::string>& user);

// Runs the probe in the guest (10 s, 4096 bytes); none on any failure.
std::optional<GuestShell> probe_wsl_guest_shell(const WslTarget& target, const std::filesystem::path& integration_dir);

// The registry's default distribution: not available here (none).
std::optional<std::string> wsl_default_distribution_name();

// The installed distributions: not available here (empty).
std::vector<std::string> list_wsl_distributions(const std::function<bool()>& cancelled);

// A set-once slot for a probe's answer: the first value put stays.
class GuestProbeSlot {
 public:
  void put(std::optional<GuestShell> answer);
  // None while no answer was put; else the answer (itself possibly none).
  std::optional<std::optional<GuestShell>> get() const;

 private:
  mutable std::mutex lock_;
  std::optional<std::optional<GuestShell>> value_;
};

// The probe thread's body: prepares the bootstrap files, probes the guest
// and puts the answer into the slot.
void wsl_guest_probe_thread(const std::string& distribution, const std::optional<std::string>& user,
                            GuestProbeSlot& slot);

}  // namespace tivask::shell
