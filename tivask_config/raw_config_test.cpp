#include "tivask_config/raw_config.h"

#include <gtest/gtest.h>

namespace tivask::config {
namespace {

Result<RawConfig> raw(std::string_view text) { return deserialize_config_root(toml::table(toml::parse(text))); }

TEST(RawConfig, ReadsTheKnownFieldsAndSkipsTheRest) {
  auto config = raw(
      "other = 1\n[font]\nsize = 0.5\nglyph_offset = 3\noffset = [1, 2]\nnormal = { family = 'F', style = 'x' }\n"
      "[colors]\nsearch = 1\nprimary = ['#010203', 'CellForeground']\ncursor = { text = '#ffffff' }\n"
      "indexed_colors = [{ index = 300, color = 'x', extra = true }]\n[mouse]\nfocus_follows_mouse = true\n");
  ASSERT_TRUE(config) << config.error().what();
  EXPECT_EQ(config->font.size, 0.5f);
  EXPECT_EQ(config->font.offset, (RawDelta{1, 2}));
  EXPECT_EQ(config->font.normal->family, "F");
  EXPECT_EQ(config->colors.primary->foreground, "#010203");
  EXPECT_EQ(config->colors.primary->background, "CellForeground");
  EXPECT_FALSE(config->colors.primary->bright_foreground);
  EXPECT_FALSE(config->colors.cursor->foreground);
  EXPECT_EQ(config->colors.indexed_colors->at(0).index, 300);
  EXPECT_EQ(config->mouse.focus_follows_mouse, true);
  EXPECT_EQ(*raw(""), RawConfig{});
}

TEST(RawConfig, AnyBadValueFailsTheWholeRead) {
  struct Case {
    std::string_view text, error;
  } cases[] = {
      {"[font]\noffset = { x = 200 }", "invalid value: integer `200`, expected i8"},
      {"[font]\noffset = [1, 2, 3]", "invalid length 3, expected struct RawDelta with 2 elements"},
      {"[colors.normal]\nred = { r = 1, g = 2, b = 3 }", "invalid type: map, expected a string"},
      {"[colors]\nindexed_colors = [{ index = -1 }]", "invalid value: integer `-1`, expected u16"},
      {"[colors]\nindexed_colors = [{ index = 70000 }]", "invalid value: integer `70000`, expected u16"},
      {"[mouse]\nfocus_follows_mouse = 'true'", "invalid type: string \"true\", expected a boolean"},
      {"colors = { primary = ['a', 'b', 'c', 'd', 'e'] }", "invalid length 5, expected struct RawPrimary with 4 elements"},
      {"font = 1", "invalid type: integer `1`, expected struct RawFont"},
  };
  for (const auto& c : cases) EXPECT_EQ(raw(c.text).error().what(), c.error) << c.text;
}

TEST(RawConfig, HexColorText) {
  EXPECT_EQ(parse_hex_color("#FFaa00"), 0xffaa00u);
  EXPECT_EQ(parse_hex_color("0x010203"), 0x010203u);
  EXPECT_EQ(parse_hex_color("CellForeground"), std::nullopt);
}

}  // namespace
}  // namespace tivask::config
