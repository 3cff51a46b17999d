#pragma once
// Test helpers for real processes in real ptys: bounded reads and counts of
// this process's descriptors, threads and unreaped children.

#include <poll.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <string>

#include "tivask_terminal/tty/pty.h"

namespace tivask::tty::test {

// Reads until `needle` shows up in the output (an empty one: until the
// output ends) or `timeout` passes.
inline std::string read_until(Pty& pty, const std::string& needle,
                              std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  std::string out;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  char buffer[4096];
  while ((needle.empty() || out.find(needle) == std::string::npos) && std::chrono::steady_clock::now() < deadline) {
    auto got = pty.read(buffer);
    if (!got || got->ended) break;
    if (got->bytes > 0) {
      out.append(buffer, got->bytes);
      continue;
    }
    pollfd entry{pty.master_fd(), POLLIN, 0};
    ::poll(&entry, 1, 50);
  }
  return out;
}

inline std::string read_until_end(Pty& pty, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  return read_until(pty, "", timeout);
}

inline std::size_t count_entries(const char* folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}
inline std::size_t open_fd_count() { return count_entries("/proc/self/fd"); }
inline std::size_t thread_count() { return count_entries("/proc/self/task"); }

// The thread count once it has settled at `expected` (or after a second): a
// joined thread can still be listed for a moment after join returns.
inline std::size_t thread_count_settled(std::size_t expected) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  std::size_t count = thread_count();
  while (count != expected && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    count = thread_count();
  }
  return count;
}

// True when this process has a child that ended and was not reaped.
inline bool has_zombie_child() {
  siginfo_t info{};
  return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

}  // namespace tivask::tty::test
