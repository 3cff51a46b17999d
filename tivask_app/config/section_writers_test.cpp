#include "tivask_app/config/section_writers.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tivask::config {
namespace {

std::string text_of(const toml::table& table) {
  std::ostringstream out;
  out << table;
  return out.str();
}

TEST(SectionWriters, DefaultRecordsWriteTheirDocumentedForms) {
  const EngineConfig d = default_engine_config();
  toml::table font = write_font_section(d.font);
  EXPECT_EQ(font["offset"]["x"].value<int>(), 0);
  EXPECT_EQ(font["offset"]["y"].value<int>(), 4);
  EXPECT_EQ(font["glyph_offset"]["y"].value<int>(), 2);
  EXPECT_EQ(font["use_thin_strokes"].value<bool>(), false);
  EXPECT_EQ(font["normal"]["family"].value<std::string>(), "Maple Mono Normal NF CN");
  EXPECT_EQ(font["normal"]["style"].value<std::string>(), "Regular");
  EXPECT_TRUE(font["bold"].as_table()->empty());
  EXPECT_EQ(font["size"].value<double>(), 11.25);
  EXPECT_EQ(font["builtin_box_drawing"].value<bool>(), true);

  toml::table colors = write_colors_section(d.colors);
  EXPECT_EQ(colors["primary"].as_table()->size(), 2u);
  EXPECT_EQ(colors["primary"]["foreground"].value<std::string>(), "#d6daea");
  EXPECT_EQ(colors["cursor"]["foreground"].value<std::string>(), "CellBackground");
  EXPECT_EQ(colors["cursor"]["background"].value<std::string>(), "#494d72");
  EXPECT_FALSE(colors.contains("dim"));
  EXPECT_TRUE(colors["line_indicator"].as_table()->empty());
  EXPECT_TRUE(colors["footer_bar"].as_table()->empty());

  EXPECT_EQ(text_of(write_mouse_section(d.mouse)), "focus_follows_mouse = false\nhide_when_typing = true");
}

TEST(SectionWriters, WrittenSectionsReadBackToTheSameRecord) {
  EngineConfig config = default_engine_config();
  config.font.size.micro_points = 13'500'000;
  config.font.bold.style = "Bold";
  config.colors.dim = kDimColors;
  config.colors.indexed_colors = {{rgb(0x123456), 200}};
  config.colors.footer_bar.foreground = rgb(0xabcdef);
  toml::table doc{{"font", write_font_section(config.font)}, {"colors", write_colors_section(config.colors)}};
  auto again = read_engine_config(doc);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->font, config.font);
  EXPECT_EQ(again->colors, config.colors);
}

}  // namespace
}  // namespace tivask::config
