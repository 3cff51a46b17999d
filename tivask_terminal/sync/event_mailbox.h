#pragma once
// The one road from a pane's terminal side to its view: an unbounded channel
// of terminal events. Wakeup and program-status events come in floods, so each
// is coalesced by a pending flag; every other event is delivered in order.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "tivask_terminal/term/terminal_event.h"

namespace tivask::terminal {

// Whether a cmd.exe user is still editing at the prompt.
struct PromptState {
  uint64_t input_counter = 0;
  bool prompt_seen = false;
  bool editing = false;
};

class EventReceiver;

class EventMailbox {
 public:
  // A mailbox whose receiver is dropped at once: every push is discarded.
  EventMailbox();

  // A connected sender and receiver pair.
  static std::pair<EventMailbox, EventReceiver> channel();

  // Queues the event for the view; never blocks, never fails.
  void push(TerminalEvent event) const;

  // Called (outside any lock of the mailbox) after each delivered push, to wake
  // the view's thread.
  void set_waker(std::function<void()> waker) const;

  void note_input(uint64_t input_counter, bool plain) const;
  void clear_editing() const;
  PromptState read_prompt() const;

  struct Shared;

 private:
  explicit EventMailbox(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
  std::shared_ptr<Shared> shared_;
};

class EventReceiver {
 public:
  ~EventReceiver();
  EventReceiver(EventReceiver&&) noexcept = default;
  EventReceiver& operator=(EventReceiver&&) noexcept = default;

  std::optional<TerminalEvent> try_recv();
  // Takes up to `max` queued events.
  std::vector<TerminalEvent> recv_batch(std::size_t max);
  // Waits up to `timeout` for an event.
  std::optional<TerminalEvent> recv_for(std::chrono::milliseconds timeout);

 private:
  friend class EventMailbox;
  explicit EventReceiver(std::shared_ptr<EventMailbox::Shared> shared) : shared_(std::move(shared)) {}
  void taken(const TerminalEvent& event);
  std::shared_ptr<EventMailbox::Shared> shared_;
};

}  // namespace tivask::terminal
