#pragma once
// Learns when a pane's shell ends without a thread of its own: the shell's
// pidfd becomes readable in the event loop's poller when it exits. The
// watcher owns the child: it is reaped exactly once, here.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "base/error.h"
#include "base/unique_fd.h"
#include "tivask_terminal/tty/poller.h"

namespace tivask::tty {

// How the shell ended: its exit status, or 128 + N when signal N killed it.
// None when the status could not be read.
struct ChildExit {
  std::optional<int> code;
  friend bool operator==(const ChildExit&, const ChildExit&) = default;
};

class ChildExitWatcher {
 public:
  // Takes charge of `pid`, a child of this process that has not been reaped.
  static Result<ChildExitWatcher> watch(pid_t pid);

  ChildExitWatcher() = default;
  ChildExitWatcher(ChildExitWatcher&&) noexcept = default;
  ChildExitWatcher& operator=(ChildExitWatcher&&) noexcept = default;
  // Releasing a watcher whose child still runs ends and reaps it
  // (`terminate`), so no zombie is left behind.
  ~ChildExitWatcher();

  pid_t pid() const { return pid_; }

  // Asks `poller` to report `key` as readable when the child has ended.
  // Registering again replaces the earlier registration.
  Status register_with(Poller& poller, std::uint64_t key);
  void deregister(Poller& poller);

  // The exit, exactly once: the first call after the child ended reaps it
  // and returns its status; every other call returns none.
  std::optional<ChildExit> take_exit();

  // Sends the child's process group SIGHUP (and SIGCONT, so a stopped job
  // sees it).
  void hang_up();
  // Gives the child up to `grace` to end, then SIGKILLs its process group,
  // and reaps it. Returns the exit unless it was taken before.
  std::optional<ChildExit> reap_within(std::chrono::milliseconds grace);
  // hang_up, then reap_within.
  std::optional<ChildExit> terminate(std::chrono::milliseconds grace);

 private:
  ChildExitWatcher(pid_t pid, UniqueFd pidfd) : pid_(pid), pidfd_(std::move(pidfd)) {}
  std::optional<ChildExit> reap(bool block);

  pid_t pid_ = 0;
  UniqueFd pidfd_;
  bool reaped_ = false;
  bool registered_ = false;
};

}  // namespace tivask::tty
