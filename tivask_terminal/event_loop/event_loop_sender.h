#pragma once
// The one road from a pane's view to its event loop: an unbounded channel of
// messages (input bytes, size changes, shutdown). Every send also wakes the
// loop's poller, so the loop sleeps in one wait for the pty, the shell's exit
// and these messages alike.

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/error.h"
#include "tivask_terminal/tty/poller.h"
#include "tivask_terminal/tty/window_size.h"

namespace tivask::terminal {

namespace loop_msg {
struct Input {
  std::string bytes;
};
// Grid, pty and window metrics.
struct Resize {
  tty::WindowSize size;
};
// The grid only, unless a Resize of the same batch applies.
struct GridResize {
  tty::WindowSize size;
};
// New window metrics (cell pixel size) only.
struct WindowSizeUpdate {
  tty::WindowSize size;
};
struct Shutdown {};
}  // namespace loop_msg

using EventLoopMsg =
    std::variant<loop_msg::Input, loop_msg::Resize, loop_msg::GridResize, loop_msg::WindowSizeUpdate, loop_msg::Shutdown>;

namespace detail {
struct LoopChannel {
  std::mutex mutex;
  std::deque<EventLoopMsg> queue;
  bool receiver_alive = true;
};
}  // namespace detail

// Cloneable; any thread may send. A send to a loop that has ended is dropped.
class EventLoopSender {
 public:
  EventLoopSender(std::shared_ptr<detail::LoopChannel> channel, std::shared_ptr<tty::Poller> poller)
      : channel_(std::move(channel)), poller_(std::move(poller)) {}

  // Sends Input; an empty string is not sent and wakes nothing.
  void write(std::string bytes) const;
  void send_resize(tty::WindowSize size) const { send(loop_msg::Resize{size}); }
  void send_grid_size(tty::WindowSize size) const { send(loop_msg::GridResize{size}); }
  void send_window_size(tty::WindowSize size) const { send(loop_msg::WindowSizeUpdate{size}); }
  void shutdown() const { send(loop_msg::Shutdown{}); }

  void send(EventLoopMsg message) const;

 private:
  std::shared_ptr<detail::LoopChannel> channel_;
  std::shared_ptr<tty::Poller> poller_;
};

// The loop's end; dropping it makes every later send a no-op.
class EventLoopReceiver {
 public:
  explicit EventLoopReceiver(std::shared_ptr<detail::LoopChannel> channel) : channel_(std::move(channel)) {}
  ~EventLoopReceiver();
  EventLoopReceiver(EventLoopReceiver&&) noexcept = default;
  EventLoopReceiver& operator=(EventLoopReceiver&&) noexcept = default;

  bool has_pending() const;
  // Moves every queued message, in arrival order, into `out`.
  void drain(std::vector<EventLoopMsg>& out);

 private:
  std::shared_ptr<detail::LoopChannel> channel_;
};

struct EventLoopChannel {
  EventLoopSender sender;
  std::shared_ptr<tty::Poller> poller;
  EventLoopReceiver receiver;
};

// Creates the poller, then the channel.
Result<EventLoopChannel> event_loop_channel();

}  // namespace tivask::terminal
