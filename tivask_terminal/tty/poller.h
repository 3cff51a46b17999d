#pragma once
// The readiness poller of a pane's event loop: epoll over the pty and the
// child's pidfd, plus an eventfd through which any thread can wake the loop.
// Registrations are level-triggered and stay until modified or removed.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/error.h"
#include "base/unique_fd.h"

namespace tivask::tty {

struct Interest {
  bool readable = false;
  bool writable = false;
};

struct PollEvent {
  std::uint64_t key = 0;
  bool readable = false;
  bool writable = false;
  // The peer hung up or the descriptor failed; reported whatever the interest.
  bool hangup = false;
};

class Poller {
 public:
  static Result<std::shared_ptr<Poller>> create();

  Status add(int fd, std::uint64_t key, Interest interest);
  Status modify(int fd, std::uint64_t key, Interest interest);
  // Removing a descriptor that is not registered is not an error.
  void remove(int fd);

  // Waits until a registered descriptor is ready, `wake` was called, or the
  // time-out passed (none: no time-out). Fills `events` with the readiness
  // of registered descriptors only; a wake alone leaves it empty. An
  // interrupted wait comes back as ErrorKind::interrupted.
  Status wait(std::vector<PollEvent>& events, std::optional<std::chrono::nanoseconds> timeout);

  // Safe from any thread. Wakes that come before the loop's wait has
  // consumed an earlier one cost nothing.
  void wake();

 private:
  Poller(UniqueFd epoll, UniqueFd wake);
  UniqueFd epoll_;
  UniqueFd wake_fd_;
  std::atomic<bool> wake_pending_{false};
};

}  // namespace tivask::tty
