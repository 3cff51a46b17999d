#pragma once
// A local pane's running session: its terminal, the shell in its pty, the
// event loop thread and both channels. Dropping the session shuts the loop
// down, ends and reaps the shell and joins the thread.

#include <memory>
#include <optional>
#include <thread>

#include "base/error.h"
#include "tivask_terminal/event_loop/event_loop.h"
#include "tivask_terminal/event_loop/event_loop_sender.h"
#include "tivask_terminal/sync/event_mailbox.h"
#include "tivask_terminal/term/term_config.h"
#include "tivask_terminal/tty/pty_options.h"
#include "tivask_terminal/tty/window_size.h"

namespace tivask::terminal {

class PaneSession {
 public:
  ~PaneSession();
  PaneSession(PaneSession&&) noexcept = default;
  PaneSession& operator=(PaneSession&&) noexcept = delete;

  const SharedTerm& terminal() const { return terminal_; }
  const EventLoopSender& sender() const { return sender_; }
  // The view's end of the mailbox; taken once by the session pump.
  std::optional<EventReceiver>& events() { return events_; }
  pid_t child_pid() const { return child_pid_; }

  // Sends Shutdown and waits for the loop (and with it the shell) to end.
  void close();

 private:
  friend Result<PaneSession> start_pane_session(const TermConfig&, const tty::PtyOptions&, tty::WindowSize,
                                                std::unique_ptr<OutputSideChannels>);
  PaneSession(SharedTerm terminal, EventLoopSender sender, EventReceiver events, pid_t child_pid)
      : terminal_(std::move(terminal)), sender_(std::move(sender)), events_(std::move(events)), child_pid_(child_pid) {}

  SharedTerm terminal_;
  EventLoopSender sender_;
  std::optional<EventReceiver> events_;
  pid_t child_pid_ = 0;
  std::thread thread_;
};

// Creates the terminal and the channels, starts the shell of `options` in a
// pty of `size`, sends the first window size and starts the loop thread.
// The hook token is the child's MIRVOL_REMOTE_HOOK_TOKEN; recording follows
// TIVASK_PTY_RECORD.
Result<PaneSession> start_pane_session(const TermConfig& config, const tty::PtyOptions& options, tty::WindowSize size,
                                       std::unique_ptr<OutputSideChannels> side_channels = nullptr);

}  // namespace tivask::terminal
