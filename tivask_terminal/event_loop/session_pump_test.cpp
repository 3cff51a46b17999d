#include "tivask_terminal/event_loop/session_pump.h"

#include <gtest/gtest.h>

namespace tivask::terminal {
namespace {

struct View {
  std::vector<std::size_t> batch_sizes;
  std::vector<TerminalEvent> applied;
  bool alive = true;
};

SessionPump::ApplyBatch apply_to(View& view) {
  return [&view](std::vector<TerminalEvent>& batch) {
    if (!view.alive) return false;
    view.batch_sizes.push_back(batch.size());
    for (auto& e : batch) view.applied.push_back(std::move(e));
    return true;
  };
}

TEST(SessionPump, TakesBatchesOfAtMost128AndPausesAfterAFullOne) {
  auto [mailbox, receiver] = EventMailbox::channel();
  View view;
  SessionPump pump(std::move(receiver), apply_to(view));
  for (int i = 0; i < 300; ++i) mailbox.push(event::Notification{std::to_string(i)});
  EXPECT_EQ(pump.pump(), SessionPump::Next::pause_then_pump);
  EXPECT_EQ(pump.pump(), SessionPump::Next::pause_then_pump);
  EXPECT_EQ(pump.pump(), SessionPump::Next::wait_for_events);
  EXPECT_EQ(view.batch_sizes, (std::vector<std::size_t>{128, 128, 44}));
  EXPECT_EQ(std::get<event::Notification>(view.applied[299]).text, "299");
  EXPECT_EQ(pump.pump(), SessionPump::Next::wait_for_events);
}

TEST(SessionPump, ExitEndsThePumpAfterItsWholeBatch) {
  auto [mailbox, receiver] = EventMailbox::channel();
  View view;
  SessionPump pump(std::move(receiver), apply_to(view));
  mailbox.push(event::Bell{});
  mailbox.push(event::Exit{});
  mailbox.push(event::Bell{});
  EXPECT_EQ(pump.pump(), SessionPump::Next::stopped);
  EXPECT_EQ(view.applied.size(), 3u);
  // Later posts go nowhere.
  mailbox.push(event::Bell{});
  EXPECT_EQ(pump.pump(), SessionPump::Next::stopped);
  EXPECT_EQ(view.applied.size(), 3u);
}

TEST(SessionPump, WakeupsCoalesceUntilTakenAndAGoneViewStopsThePump) {
  auto [mailbox, receiver] = EventMailbox::channel();
  View view;
  SessionPump pump(std::move(receiver), apply_to(view));
  for (int i = 0; i < 10; ++i) mailbox.push(event::Wakeup{});
  pump.pump();
  EXPECT_EQ(view.applied.size(), 1u);
  // Taken off the channel: the next one is delivered again.
  mailbox.push(event::Wakeup{});
  view.alive = false;
  EXPECT_EQ(pump.pump(), SessionPump::Next::stopped);
}

}  // namespace
}  // namespace tivask::terminal
