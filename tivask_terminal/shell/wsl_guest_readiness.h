#pragma once
// Whether a wsl.exe launch can get the zsh integration: answered from a
// per-distribution cache of guest probes, without waiting; a missing or stale
// answer starts a probe in the background and answers false meanwhile.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tivask_terminal/shell/wsl_guest_probe.h"

namespace tivask::shell {

class WslGuestProbeCache {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // Starts the probe of a target that fills the slot; false when it could
  // not be started.
  using StartProbe = std::function<bool(const WslTarget&, std::shared_ptr<GuestProbeSlot>)>;
  using DefaultDistribution = std::function<std::optional<std::string>()>;

  static constexpr std::chrono::seconds kRetryAge{300};
  static constexpr size_t kEvictionSize = 32;

  WslGuestProbeCache(StartProbe start, Clock clock, DefaultDistribution default_distribution);

  // True when the launch runs zsh in a guest whose probe found it suitable.
  bool ready(std::string_view program, const std::vector<std::string>& args, std::string_view wslenv);

  size_t size() const;

 private:
  struct Entry {
    std::shared_ptr<GuestProbeSlot> slot;
    std::chrono::steady_clock::time_point started;
  };
  using Key = std::pair<std::string, std::optional<std::string>>;

  StartProbe start_;
  Clock clock_;
  DefaultDistribution default_distribution_;
  mutable std::mutex lock_;
  std::map<Key, Entry> entries_;
};

// The process-wide cache, probing on the thread "mirvol-wsl-guest-probe".
bool wsl_guest_shell_ready(std::string_view program, const std::vector<std::string>& args, std::string_view wslenv);

}  // namespace tivask::shell
