#include "tivask_app/input/input_tracker.h"

#include <gtest/gtest.h>

namespace tivask::input {
namespace {

using namespace std::chrono_literals;

class InputTrackerTest : public ::testing::Test {
 protected:
  InputTracker::Clock::time_point epoch = InputTracker::Clock::time_point(100s);
  InputTracker tracker{epoch};
};

TEST_F(InputTrackerTest, QueuesEditsWithinTheirWindow) {
  tracker.record("\x7f", epoch + 10ms);
  tracker.record("\x7f", epoch + 20ms);
  ASSERT_EQ(tracker.pending_edits().size(), 2u);
  EXPECT_EQ(tracker.pending_edits()[0].kind, 1);
  EXPECT_EQ(tracker.pending_edits()[0].deadline, 260ms);
  tracker.record("\x17", epoch + 30ms);
  EXPECT_EQ(tracker.pending_edits().back().kind, 0);
  // Once the first two expire only the word deletion remains.
  tracker.record("\x1b[D", epoch + 275ms);
  ASSERT_EQ(tracker.pending_edits().size(), 2u);
  EXPECT_EQ(tracker.pending_edits()[0].kind, 0);
  EXPECT_FALSE(tracker.typed_until());
}

TEST_F(InputTrackerTest, HoldsAtMostEightEdits) {
  for (int i = 0; i < 9; ++i) tracker.record("\x08", epoch + 1ms);
  EXPECT_EQ(tracker.pending_edits().size(), InputTracker::max_pending_edits);
}

TEST_F(InputTrackerTest, TypingAndForwardMovesSetTheTypedDeadline) {
  const struct {
    const char* bytes;
    bool typed;
  } cases[] = {{"ls", true}, {"\x1b[3~", true}, {"\x1bOC", true}, {"\x05", true}, {"\x1bx", false}, {"\r", false}, {"", false}};
  for (const auto& c : cases) {
    tracker.reset();
    tracker.record(c.bytes, epoch + 5ms);
    EXPECT_EQ(tracker.typed_until().has_value(), c.typed) << c.bytes;
  }
  tracker.record("ls", epoch - 5s);  // before the epoch counts as zero
  EXPECT_EQ(tracker.typed_until(), 250ms);
}

TEST_F(InputTrackerTest, HandleTerminalKeyRecordsTheKeyItself) {
  UiKeystroke backspace{"backspace", std::nullopt, {}};
  tracker.handle_terminal_key(backspace, "\x1b[127u", epoch);
  EXPECT_EQ(tracker.pending_edits().size(), 1u);
  tracker.handle_terminal_key(backspace, "\x7f", epoch);  // sent as-is: the view recorded it already
  EXPECT_EQ(tracker.pending_edits().size(), 1u);
  UiKeystroke letter{"a", "a", {}};
  tracker.handle_terminal_key(letter, "", epoch);
  EXPECT_TRUE(tracker.typed_until());
}

}  // namespace
}  // namespace tivask::input
