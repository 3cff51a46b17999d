#include "tivask_terminal/graphics/pane_images.h"

#include <gtest/gtest.h>

#include "tivask_terminal/side/base64.h"
#include "tivask_terminal/graphics/graphics_test_support.h"
#include "tivask_terminal/graphics/image_file_test_data.h"
#include "tivask_terminal/graphics/inline_placement.h"

namespace tivask::terminal::graphics {
namespace {

using test::of_kind;
using test::replies;

using test::sixel_string;

// 10 by 10 pixels at the 2:1 aspect of P1 = 0: 20 pixels high on screen.
std::string ten_by_ten(std::string_view params = "0") { return sixel_string(params, "\"2;1;10;10#1!10~-!10C"); }

class PaneImagesTest : public test::ImagePaneTest {
 protected:
  PaneImagesTest() : ImagePaneTest(20, 6) {}

  side::TerminalAction sixel(std::string_view params = "0") {
    auto action = images().sixel(ten_by_ten(params));
    EXPECT_TRUE(action);
    return action ? std::move(*action) : side::TerminalAction{};
  }
  side::TerminalAction file_action(std::string file, std::string_view arguments) {
    auto action = images().iterm2_file("File=inline=1;" + std::string(arguments) + ":" + base64_encode(file));
    EXPECT_TRUE(action);
    return action ? std::move(*action) : side::TerminalAction{};
  }
};

TEST_F(PaneImagesTest, SixelLandsBetweenTheLinesAroundIt) {
  const auto events = feed_around("first\r\n", sixel(), "\r\nsecond");
  EXPECT_EQ(row(0).substr(0, 5), "first");
  EXPECT_EQ(row(2).substr(0, 6), "second");
  ASSERT_TRUE(fragment(1, 0) && fragment(1, 1));
  EXPECT_FALSE(fragment(1, 2));
  EXPECT_EQ(fragment(1, 1)->column, 1u);
  EXPECT_EQ(fragment(1, 1)->row, 0u);
  EXPECT_EQ(fragment(1, 0)->image, fragment(1, 1)->image);

  const auto placed = of_kind<event::InlineImagePlaced>(events);
  ASSERT_EQ(placed.size(), 1u);
  const auto& payload = *placed[0].payload;
  EXPECT_TRUE(payload.is_sixel());
  EXPECT_EQ(payload.placement.columns, 2u);
  EXPECT_EQ(payload.placement.rows, 1u);
  EXPECT_FLOAT_EQ(payload.placement.width, 10);
  EXPECT_FLOAT_EQ(payload.placement.height, 20);
  EXPECT_FLOAT_EQ(payload.placement.cell_width, 9);
  EXPECT_EQ(payload.placement.image_id, shared_handle(*fragment(1, 0)->image).id());
  EXPECT_EQ(std::get<0>(payload.source)->background, Color::Named(named_color::Background));
  EXPECT_TRUE(of_kind<event::Title>(events).empty());
  EXPECT_EQ(images().held_requests(), 0u);
}

TEST_F(PaneImagesTest, SixelCursorFollowsTheSixelModes) {
  struct Case {
    std::string_view modes;
    Point cursor;
    Point image_start;
  };
  const Case cases[] = {
      {"", Point(Line(0), Column(3)), Point(Line(0), Column(3))},
      {"\x1b[?8452h", Point(Line(0), Column(5)), Point(Line(0), Column(3))},
      {"\x1b[?80h", Point(Line(0), Column(3)), Point(Line(0), Column(0))},
  };
  for (const auto& c : cases) {
    feed("\x1b[?80l\x1b[?8452l\x1b[2J\x1b[H");
    feed(c.modes);
    feed_around("abc", sixel());
    EXPECT_EQ(cursor(), c.cursor) << c.modes;
    EXPECT_TRUE(fragment(c.image_start.line.value, c.image_start.column.value)) << c.modes;
  }
}

TEST_F(PaneImagesTest, TallSixelsScrollTheScreenOrAreCutInDisplayMode) {
  // 9 by 60 pixels at aspect 1:1: one column, three rows.
  const std::string tall = sixel_string("9", "\"1;1;9;60~");
  feed("top\r\n\n\n\n\n");  // cursor on the last line
  feed_action(std::move(*images().sixel(tall)));
  EXPECT_EQ(row(-2).substr(0, 3), "top");  // scrolled up by two lines
  EXPECT_TRUE(fragment(3, 0) && fragment(4, 0) && fragment(5, 0));
  EXPECT_EQ(fragment(5, 0)->row, 2u);
  EXPECT_EQ(cursor(), Point(Line(5), Column(0)));

  feed("\x1b[2J\x1b[4;3H\x1b[?80h");
  const std::string taller = sixel_string("9", "\"1;1;9;200~");  // ten rows on a six-line screen
  feed_action(std::move(*images().sixel(taller)));
  EXPECT_TRUE(fragment(0, 0) && fragment(5, 0));
  EXPECT_EQ(fragment(5, 0)->row, 5u);
  EXPECT_EQ(cursor(), Point(Line(3), Column(2)));
}

TEST_F(PaneImagesTest, OpaqueSixelsBlankTheirCellsTransparentOnesKeepThem) {
  feed("XYZ\r");
  feed_action(sixel("0;0"));
  EXPECT_EQ(term_.grid().cell(Point(Line(0), Column(1))).c, U' ');
  EXPECT_EQ(term_.grid().cell(Point(Line(0), Column(2))).c, U'Z');
  feed("\x1b[2J\x1b[HXYZ\r");
  feed_action(sixel("0;1"));
  EXPECT_EQ(term_.grid().cell(Point(Line(0), Column(1))).c, U'Y');
  EXPECT_TRUE(fragment(0, 1));
}

TEST_F(PaneImagesTest, SixelBackgroundComesFromTheCursorColours) {
  feed("\x1b[48;2;1;2;3m");
  auto events = feed_action(sixel());
  auto placed = of_kind<event::InlineImagePlaced>(events);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(std::get<0>(placed[0].payload->source)->background, Color::FromRgb(1, 2, 3));

  // Inverse: the foreground; a palette colour stays for the renderer.
  feed("\x1b[0;7;35m\r\n");
  events = feed_action(sixel());
  placed = of_kind<event::InlineImagePlaced>(events);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(std::get<0>(placed[0].payload->source)->background, Color::Named(5));

  // Transparent images have none.
  events = feed_action(sixel("0;1"));
  placed = of_kind<event::InlineImagePlaced>(events);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_FALSE(std::get<0>(placed[0].payload->source)->background);
}

TEST_F(PaneImagesTest, ImagesWithoutRoomAreNotPlaced) {
  feed(std::string(20, 'x'));  // wrap pending in the last column
  auto events = feed_action(sixel());
  EXPECT_TRUE(of_kind<event::InlineImagePlaced>(events).empty());
  events = feed_action(file_action(png_header(2, 1), ""));
  EXPECT_TRUE(of_kind<event::InlineImagePlaced>(events).empty());
  EXPECT_FALSE(fragment(0, 19));
}

TEST_F(PaneImagesTest, ASeventeenthPendingInlineImageIsDropped) {
  std::vector<std::string> titles;
  for (int i = 0; i < 17; ++i) titles.push_back(sixel().run(term_));
  for (int i = 0; i < 16; ++i) EXPECT_FALSE(titles[i].empty());
  EXPECT_TRUE(titles[16].empty());
  EXPECT_EQ(images().held_requests(), 16u);
  // The held ones still land where their titles arrive.
  feed(titles[0]);
  EXPECT_TRUE(fragment(0, 0));
  EXPECT_EQ(images().held_requests(), 15u);
}

TEST_F(PaneImagesTest, TitlesOnlyLookLikeImagesUntilRegistered) {
  auto events = feed("\x1b]2;mirvol-image-0\x07");
  auto titles = of_kind<event::Title>(events);
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0].text, "mirvol-image-0");

  const std::string title = sixel().run(term_);
  events = feed(title);
  EXPECT_TRUE(of_kind<event::Title>(events).empty());
  EXPECT_EQ(of_kind<event::InlineImagePlaced>(events).size(), 1u);
  // Replaying a consumed id is an ordinary title.
  events = feed(title);
  EXPECT_EQ(of_kind<event::Title>(events).size(), 1u);
  EXPECT_TRUE(of_kind<event::InlineImagePlaced>(events).empty());
}

TEST_F(PaneImagesTest, ImagesKeepTheirPlaceBehindASynchronizedUpdate) {
  feed_around("\x1b[?2026ha\r\n", sixel(), "\r\nb");
  EXPECT_FALSE(fragment(1, 0));
  EXPECT_EQ(images().held_requests(), 1u);
  feed("\x1b[?2026l");
  EXPECT_EQ(row(0).substr(0, 1), "a");
  EXPECT_TRUE(fragment(1, 0));
  EXPECT_EQ(row(2).substr(0, 1), "b");
  EXPECT_EQ(images().held_requests(), 0u);
}

TEST_F(PaneImagesTest, ImageCellsLiveAndDieWithTheirCells) {
  const auto events = feed_action(sixel());
  const auto handle = of_kind<event::InlineImagePlaced>(events).at(0).payload->placement.handle;
  feed("X");  // the cursor stayed at the image's start column
  EXPECT_FALSE(fragment(0, 0));
  EXPECT_TRUE(fragment(0, 1));
  feed(std::string(10, '\n'));
  EXPECT_FALSE(handle.expired());  // scrolled into the history
  feed("\x1b[3J");
  EXPECT_TRUE(handle.expired());
}

TEST_F(PaneImagesTest, OnlyValidImagesBecomeActions) {
  EXPECT_FALSE(images().sixel(sixel_string("0;3", "~")));
  EXPECT_FALSE(images().iterm2_file("File=inline=0:" + base64_encode(png_header(1, 1))));
  EXPECT_FALSE(images().iterm2_file("File=inline=1:" + base64_encode("GIF87a")));
  EXPECT_TRUE(images().kitty("a=x", ""));  // answered when it runs
}

class WidePaneImagesTest : public test::ImagePaneTest {};

TEST_F(WidePaneImagesTest, FileImagesAreSizedFromTheWindowMetrics) {
  set_window(10, 20);
  const std::string png = png_header(800, 400);
  auto action = images().iterm2_file("File=inline=1;width=50%:" + base64_encode(png));
  ASSERT_TRUE(action);
  const auto events = feed_around("ab", std::move(*action));
  const auto placed = of_kind<event::InlineImagePlaced>(events);
  ASSERT_EQ(placed.size(), 1u);
  const auto& payload = *placed[0].payload;
  EXPECT_FALSE(payload.is_sixel());
  EXPECT_EQ(*std::get<1>(payload.source), png);
  EXPECT_FLOAT_EQ(payload.placement.width, 400);
  EXPECT_FLOAT_EQ(payload.placement.height, 200);
  EXPECT_EQ(payload.placement.columns, 40u);
  EXPECT_EQ(payload.placement.rows, 10u);
  // From column 2 over 40 columns and 10 rows; the cursor stays on the last row.
  ASSERT_TRUE(fragment(9, 41));
  EXPECT_EQ(fragment(9, 41)->column, 39u);
  EXPECT_EQ(fragment(9, 41)->row, 9u);
  EXPECT_FALSE(fragment(9, 42));
  EXPECT_EQ(cursor(), Point(Line(9), Column(42)));
}

}  // namespace
}  // namespace tivask::terminal::graphics
