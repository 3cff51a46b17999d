#include "tivask_terminal/graphics/iterm2_image.h"

#include <gtest/gtest.h>

#include "tivask_terminal/side/base64.h"

#include "tivask_terminal/graphics/image_file_test_data.h"

namespace tivask::terminal::graphics {
namespace {

using Kind = ImageDimension::Kind;

TEST(Iterm2ImageTest, ParsesDimensions) {
  struct Case {
    std::string_view text;
    std::optional<ImageDimension> dimension;
  };
  const Case cases[] = {
      {"auto", ImageDimension{}},
      {"5", ImageDimension{Kind::Cells, 5}},
      {"+5", ImageDimension{Kind::Cells, 5}},
      {"120px", ImageDimension{Kind::Pixels, 120}},
      {"50%", ImageDimension{Kind::Percent, 50}},
      {"4294967295", ImageDimension{Kind::Cells, 4294967295u}},
      {"0", std::nullopt},
      {"0px", std::nullopt},
      {"-5", std::nullopt},
      {"+", std::nullopt},
      {"px", std::nullopt},
      {"", std::nullopt},
      {"4294967296", std::nullopt},
      {"5 px", std::nullopt},
      {"Auto", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_image_dimension(c.text), c.dimension) << c.text;
}

TEST(Iterm2ImageTest, ParsesArguments) {
  const auto args = parse_iterm2_arguments("name=eA==;width=10;height=3px;preserveAspectRatio=0;size=99;inline=1");
  ASSERT_TRUE(args);
  EXPECT_EQ(args->width, (ImageDimension{Kind::Cells, 10}));
  EXPECT_EQ(args->height, (ImageDimension{Kind::Pixels, 3}));
  EXPECT_FALSE(args->preserve_aspect_ratio);

  // The last value wins; a piece without "=" is ignored.
  const auto again = parse_iterm2_arguments("width=1;width=50%;flag;preserveAspectRatio=no");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->width, (ImageDimension{Kind::Percent, 50}));
  EXPECT_TRUE(again->preserve_aspect_ratio);

  EXPECT_FALSE(parse_iterm2_arguments("width=0"));
  EXPECT_FALSE(parse_iterm2_arguments("height=-5"));
  EXPECT_FALSE(parse_iterm2_arguments("name=\xff"));
}

TEST(Iterm2ImageTest, AcceptsOnlyInlineImageFiles) {
  const std::string png = png_header(2, 1);
  const std::string data = base64_encode(png);
  const auto image = parse_iterm2_file("File=inline=1:" + data);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->file, png);
  EXPECT_EQ(image->size, (PixelSize{2, 1}));
  EXPECT_EQ(image->arguments, Iterm2Arguments{});

  // Line breaks every few characters: decoded on the second attempt.
  std::string wrapped;
  for (std::size_t i = 0; i < data.size(); i += 7) wrapped += data.substr(i, 7) + "\r\n";
  EXPECT_TRUE(parse_iterm2_file("File=inline=1;width=2:" + wrapped));

  const std::string refused[] = {
      "File=:" + data,
      "File=inline=0:" + data,
      "File=name=x:" + data,
      "File=inline=1" + data,                    // no colon
      "File=inline=1;width=0:" + data,           // bad argument
      "File=inline=1:" + data.substr(1),         // not Base64
      "File=inline=1:" + base64_encode(jpeg_file(5000, 4000)),
      "File=inline=1:" + base64_encode(std::string("BM") + std::string(60, 'x')),
      "Foo=inline=1:" + data,
      "File",
  };
  for (const auto& body : refused) EXPECT_FALSE(parse_iterm2_file(body)) << body;
}

TEST(Iterm2ImageTest, SizesImagesInCells) {
  struct Case {
    std::string name;
    std::string args;
    PixelSize image;
    CellGeometry geometry;
    uint32_t start;
    std::optional<ImageCellSize> size;
  };
  const CellGeometry vga{24, 80, 9, 20};
  const CellGeometry ten{24, 80, 10, 20};
  const Case cases[] = {
      {"natural size", "", {2, 1}, vga, 0, ImageCellSize{1, 1, 2, 1, 9, 20}},
      {"half the width", "width=50%", {800, 400}, ten, 0, ImageCellSize{40, 10, 400, 200, 10, 20}},
      {"cells, fitted", "width=10;height=10", {100, 50}, ten, 0, ImageCellSize{10, 10, 100, 50, 10, 20}},
      {"cells, stretched", "width=10;height=10;preserveAspectRatio=0", {100, 50}, ten, 0,
       ImageCellSize{10, 10, 100, 200, 10, 20}},
      {"pixels", "width=30px;height=40px;preserveAspectRatio=0", {1, 1}, ten, 0, ImageCellSize{3, 2, 30, 40, 10, 20}},
      {"height only", "height=2", {20, 40}, ten, 0, ImageCellSize{2, 2, 20, 40, 10, 20}},
      {"percent height", "height=50%;preserveAspectRatio=0", {10, 10}, ten, 0, ImageCellSize{24, 12, 240, 240, 10, 20}},
      {"near the right edge", "", {200, 100}, ten, 70, ImageCellSize{10, 3, 100, 50, 10, 20}},
      {"zero cell size counts as one", "", {3, 2}, CellGeometry{24, 80, 0, 0}, 0, ImageCellSize{3, 2, 3, 2, 1, 1}},
      {"no room", "", {2, 1}, vga, 80, std::nullopt},
      {"too many cells", "width=200;height=100", {1, 1}, CellGeometry{1000, 1000, 1, 1}, 0, std::nullopt},
      {"no columns", "", {2, 1}, CellGeometry{24, 0, 9, 20}, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto args = parse_iterm2_arguments(c.args);
    ASSERT_TRUE(args) << c.name;
    const auto size = iterm2_image_size(*args, c.image, c.geometry, c.start);
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.name;
    if (!size) continue;
    EXPECT_EQ(size->columns, c.size->columns) << c.name;
    EXPECT_EQ(size->rows, c.size->rows) << c.name;
    EXPECT_FLOAT_EQ(size->width, c.size->width) << c.name;
    EXPECT_FLOAT_EQ(size->height, c.size->height) << c.name;
    EXPECT_FLOAT_EQ(size->cell_width, c.size->cell_width) << c.name;
    EXPECT_FLOAT_EQ(size->cell_height, c.size->cell_height) << c.name;
  }
}

}  // namespace
}  // namespace tivask::terminal::graphics
