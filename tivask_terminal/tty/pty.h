#pragma once
// A local pane's pseudo-terminal and the shell running on it. The master side
// is non-blocking and polled by the pane's event loop, so no thread of its
// own is needed for either direction.
//
// Releasing a Pty ends the shell's process group (SIGHUP, then SIGKILL when
// it does not go), closes the master and reaps the shell.

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <span>

#include "base/error.h"
#include "base/unique_fd.h"
#include "tivask_terminal/tty/child_exit_watcher.h"
#include "tivask_terminal/tty/pty_options.h"
#include "tivask_terminal/tty/window_size.h"

namespace tivask::tty {

// What one non-blocking read or write of the master did.
struct PtyTransfer {
  std::size_t bytes = 0;
  // The slave side is gone: no more output will come, no input is taken.
  bool ended = false;
};

class Pty {
 public:
  ~Pty();
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  int master_fd() const { return master_.get(); }
  pid_t child_pid() const { return watcher_.pid(); }
  ChildExitWatcher& child_watcher() { return watcher_; }

  // Sets the size the child sees (it gets SIGWINCH); the pixel size is the
  // text area's, from the cell size. Failure is logged; the old size stays.
  void resize(WindowSize size);

  // Reads what is available now; 0 bytes when nothing is.
  Result<PtyTransfer> read(std::span<char> buffer);
  // Writes what fits now; 0 bytes when the pty is full.
  Result<PtyTransfer> write(std::span<const char> bytes);

 private:
  friend Result<std::unique_ptr<Pty>> create_pty(const PtyOptions&, WindowSize);
  Pty(UniqueFd master, ChildExitWatcher watcher) : master_(std::move(master)), watcher_(std::move(watcher)) {}

  UniqueFd master_;
  ChildExitWatcher watcher_;
};

// Opens a pty of `size`, starts the shell of `options` on it as the leader of
// a new session with the pty as its controlling terminal, and returns once
// the shell program has been executed. A program that cannot be found or
// run, or a working directory that cannot be entered, is an error and leaves
// nothing behind.
Result<std::unique_ptr<Pty>> create_pty(const PtyOptions& options, WindowSize size);

// The shell run when a pane names none: $SHELL, else the passwd entry's,
// else /bin/sh.
ShellCommand login_shell();

}  // namespace tivask::tty
