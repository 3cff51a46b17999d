// Synchronized updates: output between the begin and end markers is held
// back and shown at once.
#include "tivask_terminal/term/processor.h"

#include <gtest/gtest.h>

#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

using testing::TermHarness;

constexpr std::string_view kBsu = "\x1b[?2026h";
constexpr std::string_view kEsu = "\x1b[?2026l";

TEST(SynchronizedUpdate, OutputAppearsOnlyAtTheEnd) {
  TermHarness h;
  h.feed(std::string(kBsu) + "ABC");
  EXPECT_EQ(h.row(0), "");
  ASSERT_TRUE(h.processor.sync_deadline());
  const auto wait = *h.processor.sync_deadline() - Processor::Clock::now();
  EXPECT_GT(wait, std::chrono::milliseconds(900));
  EXPECT_LE(wait, std::chrono::seconds(1));
  h.feed(kEsu);
  EXPECT_EQ(h.row(0), "ABC");
  EXPECT_FALSE(h.processor.sync_deadline());
  EXPECT_EQ(h.processor.sync_buffer_len(), 0u);
}

TEST(SynchronizedUpdate, WithoutAnEndTheTimeoutShowsTheOutput) {
  TermHarness h;
  h.feed(std::string(kBsu) + "ABC");
  EXPECT_EQ(h.row(0), "");
  // The event loop calls this when the deadline passes.
  h.term.stop_sync(h.processor);
  EXPECT_EQ(h.row(0), "ABC");
  EXPECT_FALSE(h.processor.sync_deadline());
  h.feed("D");
  EXPECT_EQ(h.row(0), "ABCD");
}

TEST(SynchronizedUpdate, MarkersSplitAcrossStretchesAreFound) {
  TermHarness h;
  h.feed("\x1b[?20");
  h.feed("26hAB\x1b[?2");
  EXPECT_TRUE(h.processor.sync_deadline());
  h.feed("026");
  EXPECT_EQ(h.row(0), "");
  h.feed("lC");
  EXPECT_EQ(h.row(0), "ABC");
}

TEST(SynchronizedUpdate, ANewBeginBeforeTheEndKeepsTheRestHeld) {
  TermHarness h;
  h.feed(std::string(kBsu) + "A" + std::string(kBsu) + "B" + std::string(kEsu) + "C");
  EXPECT_EQ(h.row(0), "ABC");
  h.feed(std::string(kBsu) + "1");
  h.feed(std::string(kBsu) + "2");
  h.feed(std::string(kEsu).substr(0, 3));
  EXPECT_EQ(h.row(0), "ABC");
  h.feed(std::string(kEsu).substr(3));
  EXPECT_EQ(h.row(0), "ABC12");
}

TEST(SynchronizedUpdate, AFullBufferEndsTheUpdate) {
  TermHarness h(80, 24, 0);
  h.feed(kBsu);
  const std::string block(64 * 1024, 'x');
  for (std::size_t sent = 0; sent + block.size() < Processor::kSyncBufferLimit; sent += block.size()) h.feed(block);
  EXPECT_TRUE(h.processor.sync_deadline());
  h.feed(block);
  EXPECT_FALSE(h.processor.sync_deadline());
  EXPECT_EQ(h.processor.sync_buffer_len(), 0u);
  EXPECT_EQ(h.cell(22, 79).c, U'x');
}

TEST(SynchronizedUpdate, RestOfAChunkAfterTheBeginIsBuffered) {
  TermHarness h;
  h.feed("A" + std::string(kBsu) + "B");
  EXPECT_EQ(h.row(0), "A");
  EXPECT_EQ(h.processor.sync_buffer_len(), 1u);
}

}  // namespace
}  // namespace tivask::terminal
