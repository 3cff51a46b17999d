#pragma once
// The pane's event loop: one thread per local pane that sleeps in one poller
// wait for shell output, room for input, the shell's exit and messages from
// the view. It parses output under the terminal lock in read passes, writes
// queued input, carries out resizes, and ends on Shutdown, on the shell's
// exit, or on a polling error. Its pty (and with it the shell) is released
// when the loop is.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/unique_fd.h"
#include "tivask_terminal/event_loop/event_loop_sender.h"
#include "tivask_terminal/event_loop/output_processing.h"
#include "tivask_terminal/sync/event_mailbox.h"
#include "tivask_terminal/sync/fair_mutex.h"
#include "tivask_terminal/term/term.h"
#include "tivask_terminal/tty/pty.h"

namespace tivask::terminal {

using SharedTerm = std::shared_ptr<FairMutex<Term>>;

struct EventLoopOptions {
  // Read the output until it ends when the shell exits.
  bool drain_on_exit = false;
  // Append every byte handed to output processing to ./tivask.recording.
  bool record = false;
  std::optional<std::string> hook_token;
  // Which command lines have their output captured as native results.
  NativeResultClassifier native_result_classifier;
};

// Whether TIVASK_PTY_RECORD is set (any value); read once per process.
bool pty_record_enabled();

class EventLoop {
 public:
  // One read pass processes at most this much before releasing the lease.
  static constexpr std::size_t kMaxPassBytes = 65535;
  static constexpr std::size_t kReadBufferSize = 1024 * 1024;

  EventLoop(std::unique_ptr<tty::Pty> pty, std::shared_ptr<tty::Poller> poller, EventLoopReceiver receiver,
            SharedTerm terminal, EventMailbox mailbox, EventLoopOptions options,
            // Without side channels the pane gets the real ones (PaneSideChannels).
            std::unique_ptr<OutputSideChannels> side_channels = nullptr);
  ~EventLoop();
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // Runs on the calling thread until the loop ends.
  void run();

  const OutputState& output_state() const { return output_; }

 private:
  enum class PendingResize { none, grid, full };

  // Returns the number of bytes processed.
  std::size_t read_pass();
  void write_pass();
  void resize(PendingResize kind, tty::WindowSize size);
  void handle_messages(std::vector<EventLoopMsg>& messages, bool& shutdown);
  void finish_after_exit(const tty::ChildExit& exit);
  void end_with_error(const std::string& text);
  void update_registration();
  bool wants_write() const { return current_write_.has_value() || !write_queue_.empty(); }
  void drop_pending_writes();
  std::optional<std::chrono::nanoseconds> poll_timeout() const;
  void post(TerminalEvent event) const { mailbox_.push(std::move(event)); }

  std::unique_ptr<tty::Pty> pty_;
  std::shared_ptr<tty::Poller> poller_;
  EventLoopReceiver receiver_;
  SharedTerm terminal_;
  EventMailbox mailbox_;
  EventLoopOptions options_;
  OutputState output_;

  std::vector<char> buffer_;
  std::deque<std::string> write_queue_;
  struct CurrentWrite {
    std::string bytes;
    std::size_t written = 0;
  };
  std::optional<CurrentWrite> current_write_;
  bool output_ended_ = false;
  bool input_closed_ = false;
  bool pty_registered_ = false;
  bool registered_readable_ = false;
  bool registered_writable_ = false;
  UniqueFd recording_;
};

// Starts `loop` on a thread named "PTY reader". The thread releases the loop
// (ending and reaping the shell) before it finishes, so joining it means the
// pane is gone.
std::thread spawn_event_loop(std::unique_ptr<EventLoop> loop);

}  // namespace tivask::terminal
