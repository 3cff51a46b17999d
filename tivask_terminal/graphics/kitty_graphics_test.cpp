#include "tivask_terminal/graphics/kitty_graphics.h"

#include <gtest/gtest.h>

#include "tivask_terminal/side/base64.h"
#include "tivask_terminal/graphics/graphics_test_support.h"
#include "tivask_terminal/graphics/image_request_registry.h"

namespace tivask::terminal::graphics {
namespace {

using test::of_kind;
using test::replies;

const std::string kSixBytes = base64_encode("abcdef");  // 2 x 1 RGB pixels

std::string ok(uint32_t id) { return "\x1b_Gi=" + std::to_string(id) + ";OK\x1b\\"; }
std::string error(uint32_t id, std::string_view text) {
  return "\x1b_Gi=" + std::to_string(id) + ";" + std::string(text) + "\x1b\\";
}

class KittyGraphicsTest : public test::ImagePaneTest {
 protected:
  KittyGraphicsTest() : ImagePaneTest(20, 6) {}

  std::vector<TerminalEvent> kitty(std::string control, std::string payload = {}) {
    last_events_ = feed_action(*images().kitty(std::move(control), std::move(payload)));
    return last_events_;
  }
  std::vector<std::string> kitty_replies(std::string control, std::string payload = {}) {
    return replies(kitty(std::move(control), std::move(payload)));
  }
  KittyGraphicsState& state() { return *images().kitty_state(); }
  bool stored(uint64_t key) { return state().images.contains(key); }

  std::vector<TerminalEvent> last_events_;
};

TEST_F(KittyGraphicsTest, TransmitAndDisplayPlacesAtTheCursor) {
  feed("ab");
  const auto events = kitty("a=T,i=1,s=2,v=1,f=24", kSixBytes);
  EXPECT_EQ(replies(events), std::vector<std::string>{ok(1)});
  ASSERT_TRUE(stored(1));
  EXPECT_EQ(*state().images.at(1).pixels, "abcdef");
  EXPECT_EQ(state().images.at(1).byte_size, 8u);
  // One column, one row of 9 by 20 cells; the cursor goes below, after the image.
  ASSERT_TRUE(fragment(0, 2));
  EXPECT_FALSE(fragment(0, 3));
  EXPECT_TRUE(fragment(0, 2)->placement);
  EXPECT_EQ(cursor(), Point(Line(1), Column(3)));

  const auto ready = of_kind<event::KittyImageReady>(events);
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_EQ(ready[0].payload->bytes_per_pixel, 3);
  EXPECT_EQ(ready[0].payload->columns, 1u);
  EXPECT_FLOAT_EQ(ready[0].payload->width, 2);
  EXPECT_FLOAT_EQ(ready[0].payload->pixels_per_row, 1);
  // Announced once.
  EXPECT_TRUE(of_kind<event::KittyImageReady>(feed("x")).empty());
}

TEST_F(KittyGraphicsTest, KeepCursorLeavesTheCursorAlone) {
  feed("ab");
  kitty("a=T,i=1,s=2,v=1,f=24,c=3,r=2,C=1", kSixBytes);
  EXPECT_EQ(cursor(), Point(Line(0), Column(2)));
  EXPECT_TRUE(fragment(1, 4));
  EXPECT_FALSE(fragment(2, 2));
}

TEST_F(KittyGraphicsTest, ChunkedTransmissionRepliesOnceAtTheEnd) {
  const std::string data = base64_encode(std::string(12, 'x'));  // 16 characters, 3 x 1 RGBA
  EXPECT_TRUE(kitty_replies("a=t,i=4,s=3,v=1,m=1", data.substr(0, 8)).empty());
  EXPECT_TRUE(state().pending);
  EXPECT_EQ(kitty_replies("m=0", data.substr(8)), std::vector<std::string>{ok(4)});
  EXPECT_FALSE(state().pending);
  EXPECT_TRUE(stored(4));
}

TEST_F(KittyGraphicsTest, ANewSizeStartsANewTransmission) {
  kitty("a=t,i=4,s=3,v=1,m=1", "AAAA");
  EXPECT_EQ(kitty_replies("a=t,i=5,s=2,v=1,f=24", kSixBytes), std::vector<std::string>{ok(5)});
  EXPECT_FALSE(stored(4));
  EXPECT_FALSE(state().pending);
  // Too many bytes for the announced size.
  EXPECT_EQ(kitty_replies("a=t,i=6,s=1,v=1,f=24", kSixBytes), std::vector<std::string>{error(6, "E2BIG")});
  EXPECT_EQ(kitty_replies("a=t,i=6,s=1,v=1", "AAA="), std::vector<std::string>{error(6, "EINVAL")});
  EXPECT_EQ(kitty_replies("a=t,i=6,s=1", "AAAA"), std::vector<std::string>{error(6, "EINVAL")});
  EXPECT_EQ(kitty_replies("a=t,i=6,s=5000,v=5000", ""), std::vector<std::string>{error(6, "E2BIG")});
}

TEST_F(KittyGraphicsTest, QuietSuppressesAsAsked) {
  struct Case {
    std::string control;
    std::string payload;
    std::vector<std::string> replies;
  };
  const Case cases[] = {
      {"a=t,i=1,q=1,s=2,v=1,f=24", kSixBytes, {}},
      {"a=t,i=1,q=1,s=2,v=1,f=24", "AAAA", {error(1, "EINVAL")}},
      {"a=t,i=1,q=2,s=2,v=1,f=24", "AAAA", {}},
      {"a=p,i=99,q=1", "", {error(99, "ENOENT")}},
      {"a=p,i=99,q=2", "", {}},
      {"a=t,s=2,v=1,f=24", kSixBytes, {}},  // no image id, no reply
  };
  for (const auto& c : cases) EXPECT_EQ(kitty_replies(c.control, c.payload), c.replies) << c.control;
}

TEST_F(KittyGraphicsTest, UnsupportedAndMalformedCommandsAreAnswered) {
  struct Case {
    std::string control;
    std::vector<std::string> replies;
  };
  const Case cases[] = {
      {"i=7,i=7", {error(7, "EINVAL")}},
      {"a=t,i=1,f=100", {error(1, "ENOTSUP")}},
      {"a=t,i=1,t=f", {error(1, "ENOTSUP")}},
      {"a=t,i=1,o=z", {error(1, "ENOTSUP")}},
      {"a=t,f=100", {}},
      {"a=p,i=5", {error(5, "ENOENT")}},
      {"a=d,d=x,i=5", {error(5, "ENOTSUP")}},
  };
  for (const auto& c : cases) EXPECT_EQ(kitty_replies(c.control), c.replies) << c.control;
}

TEST_F(KittyGraphicsTest, DeleteHidesPlacementsAndUppercaseFreesData) {
  kitty("a=T,i=3,s=2,v=1,f=24", kSixBytes);
  ASSERT_TRUE(fragment(0, 0));
  const auto handle = fragment(0, 0)->image;
  EXPECT_TRUE(kitty_replies("a=d,d=i,i=3").empty());
  EXPECT_FALSE(handle->alive());
  EXPECT_TRUE(stored(3));
  EXPECT_EQ(kitty_replies("a=p,i=3"), std::vector<std::string>{ok(3)});

  EXPECT_TRUE(kitty_replies("a=d,d=I,i=3").empty());
  EXPECT_FALSE(stored(3));
  EXPECT_EQ(kitty_replies("a=p,i=3"), std::vector<std::string>{error(3, "ENOENT")});
}

TEST_F(KittyGraphicsTest, DeleteAllHidesWhatIsOnScreen) {
  kitty("a=T,i=1,s=2,v=1,f=24", kSixBytes);
  kitty("a=T,i=2,s=2,v=1,f=24", kSixBytes);
  ASSERT_TRUE(fragment(0, 0) && fragment(1, 1));
  kitty("a=d,d=A");
  EXPECT_FALSE(fragment(0, 0)->image->alive());
  EXPECT_FALSE(fragment(1, 1)->image->alive());
  EXPECT_FALSE(stored(1));
  EXPECT_FALSE(stored(2));
}

TEST_F(KittyGraphicsTest, ScreensHaveSeparateImageIds) {
  feed("\x1b[?1049h");
  kitty("a=t,i=3,s=2,v=1,f=24", kSixBytes);
  EXPECT_TRUE(stored(3 | kAltScreenBit));
  feed("\x1b[?1049l");
  EXPECT_EQ(kitty_replies("a=p,i=3"), std::vector<std::string>{error(3, "ENOENT")});
  kitty("a=d,d=I,i=3");
  EXPECT_TRUE(stored(3 | kAltScreenBit));
}

TEST_F(KittyGraphicsTest, ASeventeenthImageEvictsTheOldestOffScreen) {
  kitty("a=T,i=1,s=2,v=1,f=24", kSixBytes);  // on screen
  for (uint32_t id = 2; id <= 16; ++id) kitty("a=t,i=" + std::to_string(id) + ",s=2,v=1,f=24", kSixBytes);
  EXPECT_EQ(state().images.size(), 16u);
  kitty("a=t,i=17,s=2,v=1,f=24", kSixBytes);
  EXPECT_EQ(state().images.size(), 16u);
  EXPECT_TRUE(stored(1));
  EXPECT_FALSE(stored(2));
  EXPECT_TRUE(stored(17));
}

TEST_F(KittyGraphicsTest, ImagesWithoutIdGetAutomaticKeys) {
  kitty("a=t,s=2,v=1,f=24", kSixBytes);
  kitty("a=t,s=2,v=1,f=24", kSixBytes);
  EXPECT_TRUE(stored(1 | kAutomaticIdBit));
  EXPECT_TRUE(stored(2 | kAutomaticIdBit));
}

TEST_F(KittyGraphicsTest, QueriesAreAnsweredAtOnceAndStoreNothing) {
  struct Case {
    std::string control;
    std::string payload;
    std::vector<std::string> replies;
  };
  const Case cases[] = {
      {"a=q,i=9,s=2,v=1,f=24", kSixBytes, {ok(9)}},
      {"a=q,i=9,s=2,v=1,f=24", "AAAA", {error(9, "EINVAL")}},
      {"a=q,i=9,s=2", kSixBytes, {error(9, "EINVAL")}},
      {"a=q,i=9,s=1,v=1,f=24", kSixBytes, {error(9, "E2BIG")}},
      {"a=q,i=9,s=5000,v=5000", "", {error(9, "E2BIG")}},
      {"a=q,i=9,f=7", "", {error(9, "ENOTSUP")}},
  };
  for (const auto& c : cases) {
    // Straight from the action: nothing goes through the registry.
    auto action = *images().kitty(c.control, c.payload);
    EXPECT_EQ(action.run(term_), "") << c.control;
    EXPECT_EQ(replies(channel_.second.recv_batch(100)), c.replies) << c.control;
  }
  EXPECT_TRUE(state().images.empty());
  EXPECT_EQ(images().held_requests(), 0u);
}

TEST_F(KittyGraphicsTest, ResetClearsImagesInStreamOrder) {
  kitty("a=T,i=1,s=2,v=1,f=24", kSixBytes);
  const auto handle = kitty_placement_record(*fragment(0, 0)->placement).image_handle;
  // The reset sits between a transmission before it and a put after it.
  const std::string before = images().kitty("a=t,i=2,s=2,v=1,f=24", kSixBytes)->run(term_);
  const std::string reset = images().kitty_reset().run(term_);
  const std::string after = images().kitty("a=p,i=2", "")->run(term_);
  const auto events = feed(before + reset + after);
  EXPECT_EQ(replies(events), (std::vector<std::string>{ok(2), error(2, "ENOENT")}));
  EXPECT_FALSE(handle->alive());
  EXPECT_TRUE(state().images.empty());
}

TEST_F(KittyGraphicsTest, AFullRegistryAnswersNoSpace) {
  const auto filler = std::make_shared<ImageRequest>(KittyCommandRequest{{}, "", std::string(kMaxPendingBytes, 'A')});
  ASSERT_TRUE(term_.image_requests().store(filler));
  EXPECT_EQ(kitty_replies("a=t,i=8,s=2,v=1,f=24", kSixBytes), std::vector<std::string>{error(8, "ENOSPC")});
  EXPECT_TRUE(state().images.empty());
}

TEST(KittyGeometryTest, SizesPlacementsInCells) {
  struct Case {
    std::string control;
    uint32_t width, height;
    std::variant<std::pair<uint64_t, uint64_t>, std::string> result;
  };
  const Case cases[] = {
      {"", 2, 1, std::pair<uint64_t, uint64_t>{1, 1}},
      {"", 90, 100, std::pair<uint64_t, uint64_t>{10, 5}},
      {"c=4", 90, 100, std::pair<uint64_t, uint64_t>{4, 2}},  // k = 36/90, 40 pixels high
      {"r=2", 90, 100, std::pair<uint64_t, uint64_t>{4, 2}},  // k = 40/100, 36 pixels wide
      {"c=4,r=9", 90, 100, std::pair<uint64_t, uint64_t>{4, 9}},
      {"x=45,w=900", 90, 100, std::pair<uint64_t, uint64_t>{5, 5}},
      {"X=8,Y=19", 9, 20, std::pair<uint64_t, uint64_t>{2, 2}},
      {"x=90", 90, 100, std::string("EINVAL")},
      {"X=9", 90, 100, std::string("EINVAL")},
      {"c=200,r=100", 1, 1, std::string("ENOSPC")},
      {"c=4294967295", 1, 1, std::string("ENOSPC")},
  };
  for (const auto& c : cases) {
    const auto control = std::get<KittyControl>(parse_kitty_control(c.control));
    const auto placement = kitty_placement_geometry(control, c.width, c.height, KittyCellSize{});
    if (const auto* expected = std::get_if<std::string>(&c.result)) {
      ASSERT_TRUE(std::holds_alternative<std::string>(placement)) << c.control;
      EXPECT_EQ(std::get<std::string>(placement), *expected) << c.control;
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<KittyPlacementRecord>(placement)) << c.control;
    const auto& record = std::get<KittyPlacementRecord>(placement);
    const auto size = std::get<std::pair<uint64_t, uint64_t>>(c.result);
    EXPECT_EQ(record.columns, size.first) << c.control;
    EXPECT_EQ(record.rows, size.second) << c.control;
  }
}

}  // namespace
}  // namespace tivask::terminal::graphics
