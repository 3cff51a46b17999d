#include "tivask_terminal/sync/event_mailbox.h"

namespace tivask::terminal {

struct EventMailbox::Shared {
  std::atomic<bool> wakeup_pending{false};
  std::atomic<bool> status_pending{false};

  std::mutex prompt_lock;
  PromptState prompt;

  std::mutex lock;
  std::condition_variable ready;
  std::deque<TerminalEvent> queue;
  bool closed = false;
  std::function<void()> waker;

  std::atomic<bool>* pending_flag(const TerminalEvent& e) {
    if (std::holds_alternative<event::Wakeup>(e)) return &wakeup_pending;
    if (std::holds_alternative<event::ProgramStatusChanged>(e)) return &status_pending;
    return nullptr;
  }
};

EventMailbox::EventMailbox() : shared_(std::make_shared<Shared>()) { shared_->closed = true; }

std::pair<EventMailbox, EventReceiver> EventMailbox::channel() {
  auto shared = std::make_shared<Shared>();
  return {EventMailbox(shared), EventReceiver(shared)};
}

void EventMailbox::push(TerminalEvent e) const {
  Shared& s = *shared_;
  if (const auto* var = std::get_if<event::UserVariable>(&e)) {
    if (var->name == "mirvol_cmd_prompt" && var->value == "1") {
      std::lock_guard guard(s.prompt_lock);
      s.prompt.prompt_seen = true;
      s.prompt.editing = true;
    }
  }
  std::atomic<bool>* flag = s.pending_flag(e);
  if (flag && flag->exchange(true)) return;  // one is already on its way

  std::function<void()> waker;
  {
    std::lock_guard guard(s.lock);
    if (s.closed) {
      if (flag) flag->store(false);
      return;
    }
    s.queue.push_back(std::move(e));
    waker = s.waker;
  }
  s.ready.notify_one();
  if (waker) waker();
}

void EventMailbox::set_waker(std::function<void()> waker) const {
  std::lock_guard guard(shared_->lock);
  shared_->waker = std::move(waker);
}

void EventMailbox::note_input(uint64_t input_counter, bool plain) const {
  std::lock_guard guard(shared_->prompt_lock);
  shared_->prompt.input_counter = input_counter;
  shared_->prompt.editing = shared_->prompt.editing && plain;
}

void EventMailbox::clear_editing() const {
  std::lock_guard guard(shared_->prompt_lock);
  shared_->prompt.editing = false;
}

PromptState EventMailbox::read_prompt() const {
  std::lock_guard guard(shared_->prompt_lock);
  return shared_->prompt;
}

EventReceiver::~EventReceiver() {
  if (!shared_) return;
  std::lock_guard guard(shared_->lock);
  shared_->closed = true;
  shared_->queue.clear();
  shared_->wakeup_pending.store(false);
  shared_->status_pending.store(false);
}

void EventReceiver::taken(const TerminalEvent& e) {
  // Cleared before the event is handled, so a push during handling is delivered again.
  if (std::atomic<bool>* flag = shared_->pending_flag(e)) flag->store(false);
}

std::optional<TerminalEvent> EventReceiver::try_recv() {
  std::unique_lock guard(shared_->lock);
  if (shared_->queue.empty()) return std::nullopt;
  TerminalEvent e = std::move(shared_->queue.front());
  shared_->queue.pop_front();
  guard.unlock();
  taken(e);
  return e;
}

std::vector<TerminalEvent> EventReceiver::recv_batch(std::size_t max) {
  std::vector<TerminalEvent> out;
  {
    std::lock_guard guard(shared_->lock);
    while (!shared_->queue.empty() && out.size() < max) {
      out.push_back(std::move(shared_->queue.front()));
      shared_->queue.pop_front();
    }
  }
  for (const TerminalEvent& e : out) taken(e);
  return out;
}

std::optional<TerminalEvent> EventReceiver::recv_for(std::chrono::milliseconds timeout) {
  std::unique_lock guard(shared_->lock);
  if (!shared_->ready.wait_for(guard, timeout, [&] { return !shared_->queue.empty(); })) return std::nullopt;
  TerminalEvent e = std::move(shared_->queue.front());
  shared_->queue.pop_front();
  guard.unlock();
  taken(e);
  return e;
}

}  // namespace tivask::terminal
