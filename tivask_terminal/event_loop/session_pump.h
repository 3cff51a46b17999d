#pragma once
// The view side of a pane's mailbox, as plain logic the UI task drives: it
// takes events in batches of at most 128, so a flood of output costs one
// view update per batch, and asks for a 1 ms pause after a full batch so
// painting and input are not starved.

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

#include "tivask_terminal/sync/event_mailbox.h"

namespace tivask::terminal {

class SessionPump {
 public:
  static constexpr std::size_t kBatchLimit = 128;
  static constexpr std::chrono::milliseconds kFullBatchPause{1};

  // Applies one batch to the view, in order; false when the view is gone.
  using ApplyBatch = std::function<bool(std::vector<TerminalEvent>& batch)>;

  enum class Next {
    wait_for_events,  // pump again when the mailbox wakes the UI
    pause_then_pump,  // a full batch: pump again after kFullBatchPause
    stopped,          // Exit was applied or the view is gone; the receiver is closed
  };

  SessionPump(EventReceiver receiver, ApplyBatch apply);

  // Waits up to `wait` for the first event, takes what else is ready up to
  // the batch limit and applies the batch. The whole batch is applied even
  // when Exit is in its middle.
  Next pump(std::chrono::milliseconds wait = std::chrono::milliseconds(0));

  bool stopped() const { return stopped_; }

 private:
  void stop();

  std::optional<EventReceiver> receiver_;
  ApplyBatch apply_;
  bool stopped_ = false;
};

}  // namespace tivask::terminal
