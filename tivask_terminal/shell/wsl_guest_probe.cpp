#include "tivask_terminal/shell/wsl_guest_probe.h"

#include <chrono>

#include <fmt/format.h>

#include "base/ascii_text.h"
#include "base/log.h"
#include "base/quoted_text.h"
#include "tivask_terminal/process/captured_process.h"
#include "tivask_terminal/process/lossy_utf8.h"
#include "tivask_terminal/shell/shared_integration_text.h"
#include "tivask_terminal/shell/zsh_bootstrap.h"

namespace tivask::shell {

namespace {

constexpr const char* kProbeTarget = "mirvol::platform::wsl_guest_shell";
constexpr const char* kBootstrapTarget = "mirvol::platform::shell_integration";

constexpr std::string_view kProbeScript = R"SH(# Mirvol WSL guest shell probe.
# The caller parses the two name=value lines printed at the end.
bootstrap=readable
for file in .zshenv .zprofile .zshrc; do
  if [ -z "${TIVASK_ZSH_INTEGRATION-}" ] || [ ! -r "$TIVASK_ZSH_INTEGRATION/$file" ]; then
    bootstrap=unreadable
  fi
done
user=$(id -un 2>/dev/null)
# wsl.exe starts the passwd login shell of the user, not $SHELL.
entries=$(getent passwd "$user" 2>/dev/null) || entries=$(cat /etc/passwd 2>/dev/null)
shell=
while IFS=: read -r name _pw _uid _gid _gecos _home login_shell; do
  if [ "$name" = "$user" ]; then
    shell=$login_shell
    break
  fi
done <<ENTRIES
$entries
ENTRIES
if [ -z "$shell" ]; then
  shell=${SHELL-}
fi
printf 'shell=%s\n' "$shell"
printf 'bootstrap=%s\n' "$bootstrap"
)SH";


}  // namespace

std::string debug_text(const GuestShell& guest) {
  return fmt::format("GuestShell {{ login_zsh: {}, readable: {} }}", guest.login_zsh, guest.readable);
}

std::string guest_probe_script() { return crlf_to_lf(kProbeScript); }

std::optional<GuestShell> parse_guest_shell_probe(std::string_view output, std::string_view distribution) {
  const std::string text = process::lossy_utf8(output);
  std::optional<bool> login_zsh;
  std::optional<bool> readable;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    start = end + 1;
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > 5 && line.starts_with("shell=")) {
      std::string_view shell = trim_ascii_space(line.substr(6));
      if (const auto slash = shell.rfind('/'); slash != std::string_view::npos) shell = shell.substr(slash + 1);
      login_zsh = shell == "zsh" || (shell.size() > 3 && shell.starts_with("zsh-"));
    } else if (line.size() >= 10 && line.starts_with("bootstrap=")) {
      readable = trim_ascii_space(line.substr(10)) == "readable";
    }
  }
  if (!login_zsh || !readable) {
    log::warn(kProbeTarget, "WSL guest {} gave no usable shell probe answer", distribution);
    return std::nullopt;
  }
  GuestShell guest{*login_zsh, *readable};
  if (log::enabled(LogLevel::info)) {
    log::info(kProbeTarget, "WSL guest {} answered {}: {}", distribution, quoted_text(trim_ascii_space(text)),
              debug_text(guest));
  }
  return guest;
}

process::ProcessCommand wsl_exec_command(const std::string& distribution, const std::optional<std::string>& user) {
  process::ProcessCommand command{"wsl.exe", {"-d", distribution}};
  if (user) {
    command.args.push_back("-u");
    command.args.push_back(*user);
  }
  command.args.push_back("--exec");
  return command;
}

std::optional<GuestShell> probe_wsl_guest_shell(const WslTarget& target, const std::filesystem::path& integration_dir) {
  process::ProcessCommand command = wsl_exec_command(target.distribution, target.user);
  command.args.push_back("sh");
  command.args.push_back("-s");
  command.env["TIVASK_ZSH_INTEGRATION"] = integration_dir.string();
  command.env["WSLENV"] = "TIVASK_ZSH_INTEGRATION/p";
  auto output = process::run_process_with_input(command, guest_probe_script(), std::chrono::seconds(10), 4096,
                                                [] { return false; });
  if (!output) {
    log::warn(kProbeTarget, "Could not probe WSL guest {}: {}", target.distribution, output.error().what());
    return std::nullopt;
  }
  return parse_guest_shell_probe(*output, target.distribution);
}

std::optional<std::string> wsl_default_distribution_name() { return std::nullopt; }

std::vector<std::string> list_wsl_distributions(const std::function<bool()>&) { return {}; }

void GuestProbeSlot::put(std::optional<GuestShell> answer) {
  std::lock_guard lock(lock_);
  if (!value_) value_ = answer;
}

std::optional<std::optional<GuestShell>> GuestProbeSlot::get() const {
  std::lock_guard lock(lock_);
  return value_;
}

void wsl_guest_probe_thread(const std::string& distribution, const std::optional<std::string>& user,
                            GuestProbeSlot& slot) {
  auto dir = prepare_zsh_integration();
  if (!dir) {
    log::warn(kBootstrapTarget, "Could not prepare WSL zsh integration: {}", dir.error().what());
    slot.put(std::nullopt);
    return;
  }
  slot.put(probe_wsl_guest_shell(WslTarget{distribution, user}, *dir));
}

}  // namespace tivask::shell
