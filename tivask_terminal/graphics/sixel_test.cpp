#include "tivask_terminal/graphics/sixel.h"

#include <gtest/gtest.h>

#include <string>

namespace tivask::terminal::graphics {
namespace {

std::string dcs(std::string_view params, std::string_view data) {
  return "\x1bP" + std::string(params) + "q" + std::string(data) + "\x1b\\";
}

TEST(SixelTest, MeasuresImages) {
  struct Case {
    std::string bytes;
    uint32_t width, height, pan, pad;
    bool transparent;
  };
  const Case cases[] = {
      // A red register, one full sixel.
      {dcs("", "#1;2;100;0;0~"), 1, 6, 2, 1, false},
      // Only the top bit: a transparent image keeps one row, an opaque one the band.
      {dcs("0;1", "@"), 1, 1, 2, 1, true},
      {dcs("0;0", "@"), 1, 6, 2, 1, false},
      // Repeats: a count of 5, 0 or none.
      {dcs("", "!5~"), 5, 6, 2, 1, false},
      {dcs("", "!0~"), 1, 6, 2, 1, false},
      {dcs("", "!~"), 1, 6, 2, 1, false},
      // Raster attributes set size and aspect ratio.
      {dcs("", "\"1;1;100;50~"), 100, 50, 1, 1, false},
      {dcs("", "\"0;0;3;2"), 3, 2, 1, 1, false},
      // Second band, carriage return, skipped blanks and line feeds.
      {dcs("", "~~$~-\n~ "), 2, 12, 2, 1, false},
      // P1 picks the aspect ratio.
      {dcs("2", "~"), 1, 6, 5, 1, false},
      {dcs("3", "~"), 1, 6, 3, 1, false},
      {dcs("9;2;7", "~"), 1, 6, 1, 1, false},
  };
  for (const auto& c : cases) {
    const auto image = scan_sixel(c.bytes);
    ASSERT_TRUE(image) << c.bytes;
    EXPECT_EQ(image->width, c.width) << c.bytes;
    EXPECT_EQ(image->height, c.height) << c.bytes;
    EXPECT_EQ(image->pan, c.pan) << c.bytes;
    EXPECT_EQ(image->pad, c.pad) << c.bytes;
    EXPECT_EQ(image->transparent, c.transparent) << c.bytes;
    EXPECT_EQ(*image->data, c.bytes);
    EXPECT_FALSE(image->background);
  }
}

TEST(SixelTest, RejectsMalformedImages) {
  std::string wide = dcs("", "!4096~~");
  std::string deep;
  for (int i = 0; i < 683; ++i) deep += '-';
  const std::string cases[] = {
      dcs("", "#1;2;100;0"),        // four colour parameters
      dcs("", "#1;2;100"),          // three
      dcs("", "#256~"),             // register out of range
      dcs("", "#1;2;101;0;0~"),     // RGB above 100 %
      dcs("", "#1;1;361;50;100~"),  // hue above 360
      dcs("", "#1;3;1;1;1~"),       // unknown colour system
      dcs("", "#~"),                // no register
      wide,                         // column 4097
      dcs("", deep + "~"),          // band above 4090
      dcs("", "~%~"),               // printable byte that means nothing
      dcs("", "~\x1b~"),            // ESC inside the data
      dcs("0;3", "~"),              // P2 = 3
      dcs("1;2;3;4", "~"),          // a fourth parameter
      dcs("", "!5$~"),              // repeat of something that is no sixel
      dcs("", "!5;~"),              // ';' in a repeat count
      dcs("", "\"1~"),              // one raster parameter
      dcs("", "\"1;1;4097;1~"),     // raster wider than the limit
      dcs("", "\"1;1;1;1;1~"),      // a fifth raster parameter
      dcs("", "\"5;1;1;1000~"),     // 1000 rows at aspect 5:1 are 5000 on screen
      dcs("2", std::string(167, '-') + "~"),  // 1008 rows at pan 5
      dcs("", ""),                  // no pixels
      "\x1bPp~\x1b\\",              // final byte other than q
      "\x1bPq~",                    // unterminated
      "P q~\x1b\\",
      dcs("", "!99999999999~"),     // count overflow
  };
  for (const auto& bytes : cases) EXPECT_FALSE(scan_sixel(bytes)) << bytes;
}

TEST(SixelTest, RefusesOversizedStringsBeforeParsing) {
  std::string huge = dcs("", std::string(kMaxSixelBytes, '~'));
  EXPECT_FALSE(scan_sixel(std::move(huge)));
}

TEST(SixelTest, PaintsIntoTheBackground) {
  // Register 1 red; top and bottom rows of column 0, then green full column 1.
  const auto image = scan_sixel(dcs("", "#1;2;100;0;0#1`#2;2;0;100;0~"));
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 2u);
  ASSERT_EQ(image->height, 6u);
  const auto pixels = decode_sixel_rgba(*image, Rgb{1, 2, 3});
  ASSERT_TRUE(pixels);
  ASSERT_EQ(pixels->size(), 2u * 6u * 4u);
  auto at = [&](int x, int y) {
    const auto* p = pixels->data() + (y * 2 + x) * 4;
    return std::array<int, 4>{p[0], p[1], p[2], p[3]};
  };
  // '`' is 0x60 - 0x3F = 0b100001: rows 0 and 5.
  EXPECT_EQ(at(0, 0), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(at(0, 5), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(at(0, 2), (std::array<int, 4>{1, 2, 3, 255}));
  for (int y = 0; y < 6; ++y) EXPECT_EQ(at(1, y), (std::array<int, 4>{0, 255, 0, 255}));
}

TEST(SixelTest, TransparentImagesStartClear) {
  const auto image = scan_sixel(dcs("0;1", "\"1;1;2;2A"));  // 'A' = row 1 of column 0
  ASSERT_TRUE(image);
  const auto pixels = decode_sixel_rgba(*image, Rgb{9, 9, 9});
  ASSERT_TRUE(pixels);
  EXPECT_EQ((*pixels)[0 * 4 + 3], 0);      // (0,0) untouched
  EXPECT_EQ((*pixels)[(1 * 2) * 4 + 3], 255);  // (0,1) painted with register 0
  EXPECT_EQ((*pixels)[(1 * 2) * 4], 0);
}

TEST(SixelTest, DefaultPaletteAndCube) {
  // Register 2 is 80 % red, 13 % green and blue; 16 + 215 is white; 255 is white grey.
  struct Case {
    int reg;
    std::array<int, 3> rgb;
  };
  for (const auto& c : {Case{2, {204, 33, 33}}, Case{7, {135, 135, 135}}, Case{231, {255, 255, 255}},
                        Case{21, {0, 0, 255}}, Case{233, {10, 10, 10}}, Case{255, {255, 255, 255}}}) {
    const auto image = scan_sixel(dcs("", "#" + std::to_string(c.reg) + "@"));
    ASSERT_TRUE(image);
    const auto pixels = decode_sixel_rgba(*image, Rgb{});
    ASSERT_TRUE(pixels);
    EXPECT_EQ((std::array<int, 3>{(*pixels)[0], (*pixels)[1], (*pixels)[2]}), c.rgb) << c.reg;
  }
}

TEST(SixelTest, HlsFollowsTheDecHueCircle) {
  struct Case {
    uint32_t h, l, s;
    Rgb rgb;
  };
  for (const auto& c : {Case{120, 50, 100, {255, 0, 0}}, Case{0, 50, 100, {0, 0, 255}}, Case{240, 50, 100, {0, 255, 0}},
                        Case{0, 100, 0, {255, 255, 255}}, Case{77, 0, 100, {0, 0, 0}}, Case{360, 50, 100, {0, 0, 255}},
                        Case{180, 50, 100, {255, 255, 0}}}) {
    EXPECT_EQ(hls_to_rgb(c.h, c.l, c.s), c.rgb) << c.h << "," << c.l << "," << c.s;
  }
}

TEST(SixelTest, RgbaDecodeRefusesAMismatchedRecord) {
  auto image = scan_sixel(dcs("", "~~"));
  ASSERT_TRUE(image);
  image->width = 3;
  EXPECT_FALSE(decode_sixel_rgba(*image, Rgb{}));
}

}  // namespace
}  // namespace tivask::terminal::graphics
