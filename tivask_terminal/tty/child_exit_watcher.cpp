#include "tivask_terminal/tty/child_exit_watcher.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cerrno>

#include "base/log.h"

namespace tivask::tty {
namespace {

constexpr std::string_view kTarget = "tivask_terminal::tty::child";

// Debian 12's <sys/pidfd.h> lacks C linkage for C++; the system calls are direct.
int open_pidfd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }
int send_pidfd_signal(int pidfd, int signal) {
  return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0));
}

ChildExit exit_from(const siginfo_t& info) {
  switch (info.si_code) {
    case CLD_EXITED:
      return ChildExit{info.si_status};
    case CLD_KILLED:
    case CLD_DUMPED:
      return ChildExit{128 + info.si_status};
    default:
      return ChildExit{};
  }
}

bool wait_readable(int fd, std::chrono::milliseconds timeout) {
  pollfd entry{fd, POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const int result = ::poll(&entry, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
    if (result > 0) return true;
    if (result == 0) return false;
    if (errno != EINTR) return false;
  }
}

}  // namespace

Result<ChildExitWatcher> ChildExitWatcher::watch(pid_t pid) {
  // The child is ours and not yet reaped, so its pid cannot have been reused.
  UniqueFd pidfd(open_pidfd(pid));
  if (!pidfd) return fail_errno(errno, "pidfd_open");
  // pidfd_open sets close-on-exec itself.
  return ChildExitWatcher(pid, std::move(pidfd));
}

ChildExitWatcher::~ChildExitWatcher() {
  if (pidfd_ && !reaped_) terminate(std::chrono::milliseconds(200));
}

Status ChildExitWatcher::register_with(Poller& poller, std::uint64_t key) {
  if (!pidfd_) return fail(Error::other("no child to watch"));
  if (registered_) return poller.modify(pidfd_.get(), key, Interest{.readable = true});
  auto added = poller.add(pidfd_.get(), key, Interest{.readable = true});
  if (added) registered_ = true;
  return added;
}

void ChildExitWatcher::deregister(Poller& poller) {
  if (!registered_) return;
  poller.remove(pidfd_.get());
  registered_ = false;
}

std::optional<ChildExit> ChildExitWatcher::reap(bool block) {
  if (!pidfd_ || reaped_) return std::nullopt;
  siginfo_t info{};
  while (true) {
    const int result = ::waitid(P_PIDFD, static_cast<id_t>(pidfd_.get()), &info, WEXITED | (block ? 0 : WNOHANG));
    if (result == 0) break;
    if (errno == EINTR) continue;
    // ECHILD: someone else reaped it (a SIGCHLD handler set to ignore); the
    // status is gone but the child is.
    log::warn(kTarget, "Could not read the exit status of process {}: {}", pid_, Error::from_errno(errno).what());
    reaped_ = true;
    return ChildExit{};
  }
  if (info.si_pid == 0) return std::nullopt;  // still running (WNOHANG)
  reaped_ = true;
  return exit_from(info);
}

std::optional<ChildExit> ChildExitWatcher::take_exit() { return reap(false); }

void ChildExitWatcher::hang_up() {
  if (!pidfd_ || reaped_) return;
  // The shell leads its own session and process group (setsid).
  ::kill(-pid_, SIGHUP);
  ::kill(-pid_, SIGCONT);
}

std::optional<ChildExit> ChildExitWatcher::terminate(std::chrono::milliseconds grace) {
  hang_up();
  return reap_within(grace);
}

std::optional<ChildExit> ChildExitWatcher::reap_within(std::chrono::milliseconds grace) {
  if (!pidfd_ || reaped_) return std::nullopt;
  if (!wait_readable(pidfd_.get(), grace)) {
    log::debug(kTarget, "process {} outlived SIGHUP; killing it", pid_);
    ::kill(-pid_, SIGKILL);
    send_pidfd_signal(pidfd_.get(), SIGKILL);
  }
  return reap(true);
}

}  // namespace tivask::tty
