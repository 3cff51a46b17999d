#include "tivask_settings/rgb_color.h"

#include <gtest/gtest.h>

#include "tivask_settings/cell_color.h"

namespace tivask::settings {
namespace {

TEST(RgbColor, ParsesTheTwoConfigurationSpellings) {
  const std::vector<std::pair<std::string, std::optional<RgbColor>>> cases = {
      {"#ff00ff", RgbColor{255, 0, 255}}, {"0x1A2b3C", RgbColor{0x1a, 0x2b, 0x3c}},
      {"#FFF", std::nullopt},             {"0X112233", std::nullopt},
      {"ff00ff", std::nullopt},           {" #ff00ff", std::nullopt},
      {"#ff00fg", std::nullopt},          {"0x11223", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parse_rgb_text(text), expected) << text;
  EXPECT_EQ(to_hex(RgbColor{1, 2, 255}), "0102ff");
  EXPECT_EQ(to_hex(RgbaColor::from_hex(0x6366f11a)), "6366f11a");
}

TEST(CellColor, WordsOrColours) {
  EXPECT_EQ(parse_cell_color_text("CellForeground"), CellColor(CellForeground{}));
  EXPECT_EQ(parse_cell_color_text("CellBackground"), CellColor(CellBackground{}));
  EXPECT_EQ(parse_cell_color_text("#000000"), CellColor(RgbColor{0, 0, 0}));
  EXPECT_EQ(parse_cell_color_text("cellforeground"), std::nullopt);
  EXPECT_EQ(parse_cell_color_text("red"), std::nullopt);
}

}  // namespace
}  // namespace tivask::settings
