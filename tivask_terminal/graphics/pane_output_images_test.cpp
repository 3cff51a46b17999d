// Images in a pane's real output path: the pre-scanner finds the sequences,
// the pane's image channel registers them and the parser places them.
#include <gtest/gtest.h>

#include "tivask_terminal/event_loop/output_processing.h"
#include "tivask_terminal/graphics/graphics_test_support.h"
#include "tivask_terminal/graphics/image_file_test_data.h"
#include "tivask_terminal/graphics/pane_images.h"
#include "tivask_terminal/side/base64.h"
#include "tivask_terminal/side/pane_side_channels.h"

namespace tivask::terminal::graphics {
namespace {

using test::sixel_string;

class PaneOutputImagesTest : public ::testing::Test {
 protected:
  PaneOutputImagesTest()
      : channel_(EventMailbox::channel()),
        term_(TermConfig{}, 40, 8, channel_.first),
        state_(make_side_channels()) {}

  std::unique_ptr<OutputSideChannels> make_side_channels() {
    auto images = std::make_unique<PaneImages>();
    images_ = images.get();
    return std::make_unique<PaneSideChannels>(std::move(images));
  }
  std::vector<TerminalEvent> feed(std::string_view batch) {
    process_output(state_, term_, channel_.first, batch);
    return channel_.second.recv_batch(1u << 20);
  }
  bool has_image(int32_t line, uint32_t column) const {
    const Cell& cell = term_.grid().cell(Point(Line(line), Column(column)));
    return cell.extra && cell.extra->image;
  }
  std::string row(int32_t line) const { return dump_row(term_.grid().row(Line(line))); }

  std::pair<EventMailbox, EventReceiver> channel_;
  Term term_;
  PaneImages* images_ = nullptr;
  OutputState state_;
};

std::vector<std::string> writes(const std::vector<TerminalEvent>& events) { return test::replies(events); }

TEST_F(PaneOutputImagesTest, ASixelBetweenTwoLinesLandsBetweenThem) {
  const auto events =
      feed("first\r\n" + sixel_string("0", "\"2;1;10;10#1!10~-!10C") + "\r\nsecond");
  EXPECT_EQ(row(0).substr(0, 5), "first");
  EXPECT_TRUE(has_image(1, 0) && has_image(1, 1));
  EXPECT_FALSE(has_image(1, 2));
  EXPECT_EQ(row(2).substr(0, 6), "second");
  EXPECT_EQ(test::of_kind<event::InlineImagePlaced>(events).size(), 1u);
  EXPECT_TRUE(test::of_kind<event::Title>(events).empty());
  EXPECT_EQ(images_->held_requests(), 0u);
}

TEST_F(PaneOutputImagesTest, AnInlineFileSplitOverChunksIsPlacedOnce) {
  const std::string sequence =
      "\x1b]1337;File=inline=1;width=2:" + base64_encode(png_header(4, 4)) + "\x07" "after";
  feed(sequence.substr(0, 20));
  const auto events = feed(sequence.substr(20));
  EXPECT_EQ(test::of_kind<event::InlineImagePlaced>(events).size(), 1u);
  EXPECT_TRUE(has_image(0, 0) && has_image(0, 1));
  EXPECT_EQ(row(0).substr(2, 5), "after");
}

TEST_F(PaneOutputImagesTest, KittyCommandsAndResetKeepStreamOrder) {
  const std::string data = base64_encode("abcdef");
  // Two chunks of one transmission, one reply; a put after a reset finds nothing.
  auto events = feed("\x1b_Ga=t,i=1,s=2,v=1,f=24,m=1;" + data.substr(0, 4) + "\x1b\\" + "\x1b_Gm=0;" +
                     data.substr(4) + "\x1b\\");
  EXPECT_EQ(writes(events), std::vector<std::string>{"\x1b_Gi=1;OK\x1b\\"});
  events = feed("\x1b_Ga=p,i=1\x1b\\\x1b" "c\x1b_Ga=p,i=1\x1b\\");
  EXPECT_EQ(writes(events), (std::vector<std::string>{"\x1b_Gi=1;OK\x1b\\", "\x1b_Gi=1;ENOENT\x1b\\"}));
  EXPECT_EQ(test::of_kind<event::KittyImageReady>(events).size(), 0u);
}

TEST_F(PaneOutputImagesTest, AResetInsideASynchronizedUpdateComesAfterTheOutputBeforeIt) {
  const std::string data = base64_encode("abcdef");
  // The transmission is held with the update; the reset after it must not overtake it.
  feed("\x1b[?2026h\x1b_Ga=t,i=1,s=2,v=1,f=24;" + data + "\x1b\\\x1b" "c\x1b[?2026l");
  const auto events = feed("\x1b_Ga=p,i=1\x1b\\");
  EXPECT_EQ(writes(events), std::vector<std::string>{"\x1b_Gi=1;ENOENT\x1b\\"});
}

TEST_F(PaneOutputImagesTest, KittyQueriesAnswerAtOnce) {
  const auto events = feed("\x1b_Ga=q,i=31,s=1,v=1;AAAAAA==\x1b\\");
  EXPECT_EQ(writes(events), std::vector<std::string>{"\x1b_Gi=31;OK\x1b\\"});
  EXPECT_EQ(images_->held_requests(), 0u);
}

}  // namespace
}  // namespace tivask::terminal::graphics
