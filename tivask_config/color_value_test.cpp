#include "tivask_config/color_value.h"

#include <gtest/gtest.h>

namespace tivask::config {
namespace {

toml::table doc(std::string_view text) { return toml::parse(text); }

TEST(ColorValue, RgbTextForms) {
  struct Case {
    std::string_view text;
    std::optional<RgbColor> expected;
  } cases[] = {
      {"#FFAA00", RgbColor{255, 170, 0}}, {"0xffaa00", RgbColor{255, 170, 0}}, {"#ffaa0", std::nullopt},
      {"ffaa00", std::nullopt},          {"#ffaa00 ", std::nullopt},          {"rgb(255,170,0)", std::nullopt},
      {"0Xffaa00", std::nullopt},        {"#ffag00", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_rgb_text(c.text), c.expected) << c.text;
}

TEST(ColorValue, RgbRecordAndTextFormsWithTheirErrors) {
  auto t = doc("a = { r = 255, g = 170, b = 0, a = 9 }\nb = [255, 170, 0]\nc = '#ffaa00'\n"
               "d = { r = 256, g = 0, b = 0 }\ne = { r = 1, g = 2 }\nf = 'CellForeground'\ng = 5\nh = [1, 2]");
  EXPECT_EQ(read_rgb_color(*t.get("a")), (RgbColor{255, 170, 0}));
  EXPECT_EQ(read_rgb_color(*t.get("b")), (RgbColor{255, 170, 0}));
  EXPECT_EQ(read_rgb_color(*t.get("c")), (RgbColor{255, 170, 0}));
  EXPECT_EQ(read_rgb_color(*t.get("d")).error().what(), "invalid type: map, expected hex color like #ff00ff");
  EXPECT_EQ(read_rgb_color(*t.get("e")).error().what(), "invalid type: map, expected hex color like #ff00ff");
  EXPECT_EQ(read_rgb_record(*t.get("e")).error().what(), "missing field `b`");
  EXPECT_EQ(read_rgb_color(*t.get("f")).error().what(),
            "failed to parse rgb color CellForeground; expected hex color like #ff00ff");
  EXPECT_EQ(read_rgb_color(*t.get("g")).error().what(), "invalid type: integer `5`, expected hex color like #ff00ff");
  EXPECT_EQ(read_rgb_record(*t.get("h")).error().what(),
            "invalid length 2, expected struct RgbDerivedDeser with 3 elements");
}

TEST(ColorValue, CellColorsAcceptOnlyStrings) {
  auto t = doc("a = 'CellForeground'\nb = 'CellBackground'\nc = '#010203'\nd = 'cellforeground'\n"
               "e = { r = 1, g = 2, b = 3 }");
  EXPECT_EQ(read_cell_color(*t.get("a")), CellColor::foreground());
  EXPECT_EQ(read_cell_color(*t.get("b")), CellColor::background());
  EXPECT_EQ(read_cell_color(*t.get("c")), CellColor::rgb({1, 2, 3}));
  EXPECT_EQ(read_cell_color(*t.get("d")).error().what(),
            "failed to parse color cellforeground; expected CellForeground, CellBackground, or hex color like #ff00ff");
  EXPECT_EQ(read_cell_color(*t.get("e")).error().what(),
            "invalid type: map, expected CellForeground, CellBackground, or hex color like #ff00ff");
}

}  // namespace
}  // namespace tivask::config
