#include "tivask_terminal/event_loop/session_pump.h"

#include <algorithm>

namespace tivask::terminal {

SessionPump::SessionPump(EventReceiver receiver, ApplyBatch apply)
    : receiver_(std::move(receiver)), apply_(std::move(apply)) {}

void SessionPump::stop() {
  stopped_ = true;
  // Closing the receiver makes later pushes no-ops.
  receiver_.reset();
}

SessionPump::Next SessionPump::pump(std::chrono::milliseconds wait) {
  if (stopped_) return Next::stopped;
  auto first = receiver_->recv_for(wait);
  if (!first) return Next::wait_for_events;
  std::vector<TerminalEvent> batch;
  batch.reserve(kBatchLimit);
  batch.push_back(std::move(*first));
  for (auto& more : receiver_->recv_batch(kBatchLimit - 1)) batch.push_back(std::move(more));

  const bool full = batch.size() == kBatchLimit;
  const bool has_exit =
      std::any_of(batch.begin(), batch.end(), [](const TerminalEvent& e) { return std::holds_alternative<event::Exit>(e); });
  if (!apply_(batch) || has_exit) {
    stop();
    return Next::stopped;
  }
  return full ? Next::pause_then_pump : Next::wait_for_events;
}

}  // namespace tivask::terminal
