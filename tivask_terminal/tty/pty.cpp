#include "tivask_terminal/tty/pty.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "base/env.h"
#include "base/log.h"
#include "tivask_terminal/tty/child_process.h"
#include "tivask_terminal/tty/user_account.h"

namespace tivask::tty {
namespace {

constexpr std::string_view kTarget = "tivask_terminal::tty::pty";
// How long a closed pane's shell gets to leave after SIGHUP before SIGKILL.
constexpr std::chrono::milliseconds kHangupGrace{200};

winsize to_winsize(WindowSize size) {
  const auto clamp16 = [](std::uint32_t value) {
    return static_cast<unsigned short>(std::min<std::uint32_t>(value, 0xFFFF));
  };
  winsize result{};
  result.ws_row = size.lines;
  result.ws_col = size.columns;
  result.ws_xpixel = clamp16(std::uint32_t{size.columns} * size.cell_width);
  result.ws_ypixel = clamp16(std::uint32_t{size.lines} * size.cell_height);
  return result;
}

struct PtyPair {
  UniqueFd master;
  UniqueFd slave;
};

Result<PtyPair> open_pty_pair(WindowSize size) {
  UniqueFd master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (!master) return fail_errno(errno, "posix_openpt");
  if (::grantpt(master.get()) != 0) return fail_errno(errno, "grantpt");
  if (::unlockpt(master.get()) != 0) return fail_errno(errno, "unlockpt");
  // TIOCGPTPEER opens the slave from the master itself, without a path lookup.
  UniqueFd slave(::ioctl(master.get(), TIOCGPTPEER, O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (!slave) return fail_errno(errno, "open pty slave");

  termios modes{};
  if (::tcgetattr(slave.get(), &modes) == 0) {
    // Line editing in the kernel (erase in cooked mode) counts UTF-8 characters.
    modes.c_iflag |= IUTF8;
    ::tcsetattr(slave.get(), TCSANOW, &modes);
  }
  const auto window = to_winsize(size);
  if (::ioctl(master.get(), TIOCSWINSZ, &window) != 0) return fail_errno(errno, "set pty size");

  const int flags = ::fcntl(master.get(), F_GETFL);
  if (flags < 0 || ::fcntl(master.get(), F_SETFL, flags | O_NONBLOCK) != 0) {
    return fail_errno(errno, "make pty non-blocking");
  }
  return PtyPair{std::move(master), std::move(slave)};
}

}  // namespace

ShellCommand login_shell() {
  if (auto shell = env_nonempty("SHELL")) return ShellCommand{*shell, {}};
  if (auto shell = passwd_shell()) return ShellCommand{*shell, {}};
  return ShellCommand{"/bin/sh", {}};
}

Result<std::unique_ptr<Pty>> create_pty(const PtyOptions& options, WindowSize size) {
  auto pair = open_pty_pair(size);
  if (!pair) return fail(pair.error());
  const ShellCommand command = options.shell ? *options.shell : login_shell();
  auto pid = spawn_on_pty(command, options, pair->slave.get());
  if (!pid) return fail(pid.error());
  // Only the child holds the slave now, so its exit hangs up the master.
  pair->slave.reset();

  auto watcher = ChildExitWatcher::watch(*pid);
  if (!watcher) {
    ::kill(-*pid, SIGKILL);
    while (::waitpid(*pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return fail(watcher.error());
  }
  log::debug(kTarget, "started '{}' as process {}", command.program, *pid);
  return std::unique_ptr<Pty>(new Pty(std::move(pair->master), std::move(*watcher)));
}

Pty::~Pty() {
  watcher_.hang_up();
  master_.reset();
  watcher_.reap_within(kHangupGrace);
}

void Pty::resize(WindowSize size) {
  const auto window = to_winsize(size);
  if (::ioctl(master_.get(), TIOCSWINSZ, &window) != 0) {
    const auto error = Error::from_errno(errno);
    std::fprintf(stderr, "[tivask:pty] pty resize failed: %s\n", error.what().c_str());
    log::warn(kTarget, "pty resize failed: {}", error.what());
  }
}

Result<PtyTransfer> Pty::read(std::span<char> buffer) {
  while (true) {
    const ssize_t got = ::read(master_.get(), buffer.data(), buffer.size());
    if (got > 0) return PtyTransfer{static_cast<std::size_t>(got), false};
    if (got == 0) return PtyTransfer{0, true};
    if (errno == EINTR) continue;
    if (errno == EAGAIN) return PtyTransfer{};
    // EIO: every slave descriptor is closed; the output has ended.
    if (errno == EIO) return PtyTransfer{0, true};
    return fail_errno(errno, "read pty");
  }
}

Result<PtyTransfer> Pty::write(std::span<const char> bytes) {
  while (true) {
    const ssize_t put = ::write(master_.get(), bytes.data(), bytes.size());
    if (put >= 0) return PtyTransfer{static_cast<std::size_t>(put), false};
    if (errno == EINTR) continue;
    if (errno == EAGAIN) return PtyTransfer{};
    if (errno == EIO) return PtyTransfer{0, true};
    return fail_errno(errno, "write pty");
  }
}

}  // namespace tivask::tty
