#include "tivask_terminal/event_loop/event_loop_sender.h"

namespace tivask::terminal {

void EventLoopSender::write(std::string bytes) const {
  if (bytes.empty()) return;
  send(loop_msg::Input{std::move(bytes)});
}

void EventLoopSender::send(EventLoopMsg message) const {
  {
    std::lock_guard lock(channel_->mutex);
    if (!channel_->receiver_alive) return;
    channel_->queue.push_back(std::move(message));
  }
  // Queued first, woken second: a woken loop always finds the message.
  poller_->wake();
}

EventLoopReceiver::~EventLoopReceiver() {
  if (!channel_) return;
  std::lock_guard lock(channel_->mutex);
  channel_->receiver_alive = false;
  channel_->queue.clear();
}

bool EventLoopReceiver::has_pending() const {
  std::lock_guard lock(channel_->mutex);
  return !channel_->queue.empty();
}

void EventLoopReceiver::drain(std::vector<EventLoopMsg>& out) {
  std::lock_guard lock(channel_->mutex);
  for (auto& message : channel_->queue) out.push_back(std::move(message));
  channel_->queue.clear();
}

Result<EventLoopChannel> event_loop_channel() {
  auto poller = tty::Poller::create();
  if (!poller) return fail(poller.error());
  auto channel = std::make_shared<detail::LoopChannel>();
  return EventLoopChannel{EventLoopSender(channel, *poller), *poller, EventLoopReceiver(channel)};
}

}  // namespace tivask::terminal
