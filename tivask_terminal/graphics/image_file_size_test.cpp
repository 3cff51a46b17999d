#include "tivask_terminal/graphics/image_file_size.h"

#include <gtest/gtest.h>

#include "tivask_terminal/graphics/image_file_test_data.h"

namespace tivask::terminal::graphics {
namespace {

TEST(ImageFileSizeTest, ReadsHeaders) {
  struct Case {
    std::string name;
    std::string file;
    std::optional<PixelSize> size;
  };
  const Case cases[] = {
      {"png", png_header(2, 1), PixelSize{2, 1}},
      {"png at the limit", png_header(4096, 4096), PixelSize{4096, 4096}},
      {"png too large", png_header(4097, 4096), std::nullopt},
      {"png zero width", png_header(0, 5), std::nullopt},
      {"png short", png_header(2, 1).substr(0, 23), std::nullopt},
      {"gif87a", gif_header("GIF87a", 300, 2), PixelSize{300, 2}},
      {"gif89a", gif_header("GIF89a", 1, 65535), PixelSize{1, 65535}},
      {"gif zero", gif_header("GIF89a", 0, 1), std::nullopt},
      {"jpeg", jpeg_file(640, 480), PixelSize{640, 480}},
      {"jpeg progressive", jpeg_file(7, 9, 0xC2), PixelSize{7, 9}},
      {"jpeg 5000 x 4000", jpeg_file(5000, 4000), std::nullopt},
      {"jpeg scan before frame", std::string("\xff\xd8\xff\xda\x00\x08") + std::string(8, '\0'), std::nullopt},
      {"jpeg truncated segment", jpeg_file(640, 480).substr(0, 20), std::nullopt},
      {"jpeg fill bytes only", std::string("\xff\xd8\xff\xff"), std::nullopt},
      {"bmp", std::string("BM") + std::string(40, '\0'), std::nullopt},
      {"webp", std::string("RIFF\0\0\0\0WEBPVP8 ", 16) + std::string(20, '\0'), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(image_file_size(c.file), c.size) << c.name;
}

}  // namespace
}  // namespace tivask::terminal::graphics
