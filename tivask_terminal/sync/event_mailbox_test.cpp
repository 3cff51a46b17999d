#include "tivask_terminal/sync/event_mailbox.h"

#include <gtest/gtest.h>

#include <thread>

namespace tivask::terminal {
namespace {

TEST(EventMailbox, TagsMatchTheirNumbers) {
  EXPECT_EQ(tag_of<event::MouseCursorDirty>(), 0u);
  EXPECT_EQ(tag_of<event::Title>(), 1u);
  EXPECT_EQ(tag_of<event::InlineImagePlaced>(), 4u);
  EXPECT_EQ(tag_of<event::ProgramStatusChanged>(), 11u);
  EXPECT_EQ(tag_of<event::PtyWrite>(), 16u);
  EXPECT_EQ(tag_of<event::CursorBlinkingChange>(), 19u);
  EXPECT_EQ(tag_of<event::Wakeup>(), 20u);
  EXPECT_EQ(tag_of<event::Bell>(), 21u);
  EXPECT_EQ(tag_of<event::LoopError>(), 24u);
}

TEST(EventMailbox, WakeupsAndStatusChangesCoalesceOthersDoNot) {
  auto [mailbox, receiver] = EventMailbox::channel();
  for (int i = 0; i < 10; ++i) {
    mailbox.push(event::Wakeup{});
    mailbox.push(event::ProgramStatusChanged{});
    mailbox.push(event::PtyWrite{std::to_string(i)});
  }
  auto events = receiver.recv_batch(1000);
  ASSERT_EQ(events.size(), 12u);
  EXPECT_TRUE(std::holds_alternative<event::Wakeup>(events[0]));
  EXPECT_TRUE(std::holds_alternative<event::ProgramStatusChanged>(events[1]));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(std::get<event::PtyWrite>(events[2 + i]).text, std::to_string(i));
  // Once taken, the next one is delivered again.
  mailbox.push(event::Wakeup{});
  EXPECT_EQ(receiver.recv_batch(10).size(), 1u);
}

TEST(EventMailbox, PushAfterTheViewIsGoneIsDropped) {
  auto channel = EventMailbox::channel();
  EventMailbox mailbox = channel.first;
  { EventReceiver gone = std::move(channel.second); }
  mailbox.push(event::Wakeup{});
  mailbox.push(event::Bell{});
  EventMailbox detached;
  detached.push(event::Bell{});
}

TEST(EventMailbox, PromptVariableSetsPromptFlags) {
  struct Case {
    std::string value;
    bool expected;
  };
  for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"11", false}}) {
    auto [mailbox, receiver] = EventMailbox::channel();
    mailbox.push(event::UserVariable{"mirvol_cmd_prompt", c.value});
    const PromptState state = mailbox.read_prompt();
    EXPECT_EQ(state.prompt_seen, c.expected) << c.value;
    EXPECT_EQ(state.editing, c.expected) << c.value;
    EXPECT_EQ(receiver.recv_batch(10).size(), 1u);
  }
}

TEST(EventMailbox, WakerRunsAndReceiverWaits) {
  auto [mailbox, receiver] = EventMailbox::channel();
  int woken = 0;
  mailbox.set_waker([&] { ++woken; });
  std::thread sender([m = mailbox] { m.push(event::Title{"t"}); });
  auto e = receiver.recv_for(std::chrono::seconds(5));
  sender.join();
  ASSERT_TRUE(e);
  EXPECT_EQ(std::get<event::Title>(*e).text, "t");
  EXPECT_EQ(woken, 1);
  EXPECT_FALSE(receiver.recv_for(std::chrono::milliseconds(1)));
}

}  // namespace
}  // namespace tivask::terminal
