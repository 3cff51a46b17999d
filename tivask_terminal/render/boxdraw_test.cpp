#include "tivask_terminal/render/boxdraw.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tivask::terminal::boxdraw {
namespace {

std::vector<BoxShape> shapes(char32_t c, float w = 16, float h = 32, float scale = 1) {
  auto result = draw(c, w, h, scale);
  EXPECT_TRUE(result.has_value());
  return result.value_or(std::vector<BoxShape>{});
}

std::vector<Rect> rects(char32_t c, float w = 16, float h = 32) {
  std::vector<Rect> out;
  for (const BoxShape& s : shapes(c, w, h)) out.push_back(std::get<Rect>(s));
  return out;
}

TEST(BoxDraw, EveryBuiltinCharacterIsDrawn) {
  for (char32_t c = 0x2400; c < 0x1FC00; ++c) {
    const auto result = draw(c, 9, 19, 1.25f);
    ASSERT_EQ(result.has_value(), is_builtin(c)) << std::hex << static_cast<uint32_t>(c);
    if (result && c != 0x2800) EXPECT_FALSE(result->empty()) << std::hex << static_cast<uint32_t>(c);
  }
  EXPECT_FALSE(is_builtin(0xE0B5));
  EXPECT_FALSE(draw(0x2600, 16, 32, 1));
  EXPECT_TRUE(draw(0x2800, 16, 32, 1)->empty());
}

TEST(BoxDraw, LightLinesAndJunctions) {
  EXPECT_EQ(rects(0x2500), (std::vector<Rect>{{1, 0, 15, 8, 2}, {1, 8, 15, 8, 2}}));
  EXPECT_EQ(rects(0x250C), (std::vector<Rect>{{1, 7, 15, 9, 2}, {1, 7, 15, 2, 17}}));
  EXPECT_EQ(rects(0x2504), (std::vector<Rect>{{1, 0, 15, 4, 2}, {1, 6, 15, 4, 2}, {1, 12, 15, 4, 2}}));
  EXPECT_EQ(rects(0x2591), (std::vector<Rect>{{0.2509804f, 0, 0, 16, 32}}));
}

TEST(BoxDraw, DoubleLines) {
  const auto vertical = rects(0x2551);
  ASSERT_EQ(vertical.size(), 4u);
  EXPECT_EQ(vertical[0].x, 5);
  EXPECT_EQ(vertical[0].width, 2);
  EXPECT_EQ(vertical[1].x, 9);
  EXPECT_EQ(vertical[1].width, 2);
  const auto horizontal = rects(0x2550);
  ASSERT_EQ(horizontal.size(), 4u);
  EXPECT_EQ(horizontal[0].y, 13);
  EXPECT_EQ(horizontal[1].y, 17);
  EXPECT_EQ(horizontal[0].height, 2);
}

TEST(BoxDraw, RoundedCorner) {
  const auto s = shapes(0x256D);
  ASSERT_EQ(s.size(), 9u);
  EXPECT_EQ(std::get<Rect>(s[0]), (Rect{1, 7, 24, 2, 8}));
  for (std::size_t i = 1; i < s.size(); ++i) {
    for (const auto& [x, y] : std::get<Polygon>(s[i]).points) {
      const float d = std::hypot(x - 16, y - 24);
      EXPECT_GE(d, 7 - 1e-3f);
      EXPECT_LE(d, 9 + 1e-3f);
    }
  }
}

TEST(BoxDraw, CoordinatesAreOnTheDevicePixelGrid) {
  for (char32_t c : {U'\u2500', U'\u253C', U'\u2554', U'\u2588', U'\u259A', U'\U0001FB1F'}) {
    for (const BoxShape& s : shapes(c, 10, 21, 1.5f)) {
      const Rect& r = std::get<Rect>(s);
      for (float v : {r.x, r.y, r.width, r.height}) {
        const float device = v * 1.5f;
        EXPECT_NEAR(device, std::round(device), 1e-3f) << std::hex << static_cast<uint32_t>(c);
      }
      EXPECT_LE((r.y + r.height) * 1.5f, 32 + 1e-3f);
    }
  }
  // A full block covers the whole rounded device cell (15 x 32).
  const Rect full = std::get<Rect>(shapes(0x2588, 10, 21, 1.5f)[0]);
  EXPECT_NEAR(full.width * 1.5f, 15, 1e-3f);
  EXPECT_NEAR(full.height * 1.5f, 32, 1e-3f);
}

TEST(BoxDraw, Powerline) {
  const auto solid = shapes(0xE0B0, 8, 40);
  ASSERT_EQ(solid.size(), 1u);
  EXPECT_EQ(std::get<Polygon>(solid[0]).points,
            (std::vector<std::pair<float, float>>{{0, 1}, {8, 9}, {8, 31}, {0, 39}}));
  const auto chevron = shapes(0xE0B1, 8, 40);
  ASSERT_EQ(chevron.size(), 3u);
  EXPECT_EQ(std::get<Polygon>(chevron[2]).points,
            (std::vector<std::pair<float, float>>{{7, 9}, {8, 9}, {8, 31}, {7, 31}}));
  const auto mirrored = shapes(0xE0B2, 8, 40);
  EXPECT_EQ(std::get<Polygon>(mirrored[0]).points.front(), (std::pair<float, float>{8, 1}));
  EXPECT_EQ(std::get<Polygon>(shapes(0xE0B4, 8, 40)[0]).points.size(), 17u);
}

TEST(BoxDraw, DegenerateSizesStillDraw) {
  const auto zero_scale = draw(0x2500, 16, 32, 0);
  EXPECT_EQ(zero_scale, draw(0x2500, 16, 32, 1));
  for (const BoxShape& s : shapes(0x253C, 3, 5)) {
    const Rect& r = std::get<Rect>(s);
    EXPECT_GE(r.width, 1);
    EXPECT_GE(r.height, 1);
  }
}

TEST(BoxDraw, QuadrantsSextantsAndBraille) {
  EXPECT_EQ(rects(0x259A), (std::vector<Rect>{{1, 0, 0, 8, 16}, {1, 8, 16, 8, 16}}));
  // SEXTANT-1 and SEXTANT-123456 minus halves: the first and last of the block.
  EXPECT_EQ(rects(0x1FB00), (std::vector<Rect>{{1, 0, 0, 8, 11}}));
  EXPECT_EQ(rects(0x1FB3B).size(), 5u);
  const auto dots = shapes(0x28FF);
  ASSERT_EQ(dots.size(), 8u);
  EXPECT_EQ(std::get<Circle>(dots[0]), (Circle{2, 4, 4}));
  EXPECT_EQ(std::get<Circle>(dots[7]), (Circle{2, 12, 28}));
}

}  // namespace
}  // namespace tivask::terminal::boxdraw
