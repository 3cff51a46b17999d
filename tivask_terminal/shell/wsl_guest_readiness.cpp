#include "tivask_terminal/shell/wsl_guest_readiness.h"

#include <system_error>

#include "base/log.h"
#include "base/thread.h"
#include "tivask_terminal/shell/wsl_arguments.h"
#include "tivask_terminal/shell/wslenv.h"

namespace tivask::shell {

namespace {

constexpr const char* kLogTarget = "mirvol::platform::wsl_guest_shell";

// zsh named as the command: its first word's last "/" part is "zsh" or
// begins with "zsh-".
bool names_zsh(std::string_view command) {
  std::string_view word = command.substr(0, command.find(' '));
  if (const auto slash = word.rfind('/'); slash != std::string_view::npos) word = word.substr(slash + 1);
  return word == "zsh" || word.starts_with("zsh-");
}

}  // namespace

WslGuestProbeCache::WslGuestProbeCache(StartProbe start, Clock clock, DefaultDistribution default_distribution)
    : start_(std::move(start)), clock_(std::move(clock)), default_distribution_(std::move(default_distribution)) {}

size_t WslGuestProbeCache::size() const {
  std::lock_guard lock(lock_);
  return entries_.size();
}

bool WslGuestProbeCache::ready(std::string_view program, const std::vector<std::string>& args,
                               std::string_view wslenv) {
  if (!is_wsl_program(program)) return false;
  const WslArgumentScan scan = scan_wsl_arguments(args);
  if (!scan.complete) return false;
  const bool explicit_zsh = scan.command.has_value();
  if (scan.command && !names_zsh(*scan.command)) return false;
  // A forwarded ZDOTDIR would be the guest zsh's start-up folder.
  if (wslenv_lists_name(wslenv, "ZDOTDIR")) return false;
  std::optional<std::string> distribution;
  if (scan.distribution_chosen) {
    if (!scan.distribution || scan.distribution->empty()) return false;
    distribution = scan.distribution;
  } else {
    distribution = default_distribution_();
    if (!distribution) return false;
  }

  const Key key{*distribution, scan.user};
  const auto now = clock_();
  std::lock_guard lock(lock_);
  if (auto it = entries_.find(key); it != entries_.end()) {
    const auto value = it->second.slot->get();
    if (value && *value) return (*value)->readable && (explicit_zsh || (*value)->login_zsh);
    if (!value || now - it->second.started < kRetryAge) return false;
    entries_.erase(it);
  } else if (entries_.size() >= kEvictionSize) {
    std::erase_if(entries_, [&](const auto& item) {
      const auto value = item.second.slot->get();
      return value && (value->has_value() || now - item.second.started >= kRetryAge);
    });
  }
  auto slot = std::make_shared<GuestProbeSlot>();
  if (start_(WslTarget{key.first, key.second}, slot)) entries_.emplace(key, Entry{slot, now});
  return false;
}

bool wsl_guest_shell_ready(std::string_view program, const std::vector<std::string>& args, std::string_view wslenv) {
  static WslGuestProbeCache cache(
      [](const WslTarget& target, std::shared_ptr<GuestProbeSlot> slot) {
        try {
          spawn_named_thread("mirvol-wsl-guest-probe", [target, slot] {
            wsl_guest_probe_thread(target.distribution, target.user, *slot);
          }).detach();
          return true;
        } catch (const std::system_error& error) {
          log::warn(kLogTarget, "Could not probe the WSL guest shell: {}", error.what());
          return false;
        }
      },
      [] { return std::chrono::steady_clock::now(); }, [] { return wsl_default_distribution_name(); });
  return cache.ready(program, args, wslenv);
}

}  // namespace tivask::shell
