#include "tivask_config/color_section.h"

#include <gtest/gtest.h>

#include "tivask_config/reader_test_support.h"

namespace tivask::config {
namespace {

using testing::messages;
using testing::read_key;

TEST(ColorSection, EmptyOrAbsentGivesDefaults) {
  auto [colors, diagnostics] = read_key(read_engine_colors, "[s]");
  EXPECT_EQ(*colors, EngineColors{});
  EXPECT_TRUE(diagnostics.empty());
  EXPECT_EQ(colors->cursor.background, CellColor::rgb(rgb(0x494d72)));
  EXPECT_FALSE(colors->dim);
}

TEST(ColorSection, GivenTablesStartFromTheirOwnDefaultsAndAliasesWinByKeyOrder) {
  auto [colors, diagnostics] = read_key(read_engine_colors,
                                        "[s.cursor]\nforeground = '#ff0000'\n"
                                        "[s.selection]\ntext = '#000001'\nforeground = '#000002'\n"
                                        "background = '#000003'\ncursor = '#000004'\n"
                                        "[s.dim]\nred = '#010101'\n");
  EXPECT_TRUE(diagnostics.empty()) << testing::messages(diagnostics)[0];
  EXPECT_EQ(colors->cursor.foreground, CellColor::rgb(rgb(0xff0000)));
  EXPECT_EQ(colors->cursor.background, CellColor::foreground());
  EXPECT_EQ(colors->selection.foreground, CellColor::rgb(rgb(0x000001)));
  EXPECT_EQ(colors->selection.background, CellColor::rgb(rgb(0x000004)));
  ASSERT_TRUE(colors->dim);
  EXPECT_EQ(colors->dim->red, rgb(0x010101));
  EXPECT_EQ(colors->dim->black, rgb(0x0f0f0f));
}

TEST(ColorSection, BadValuesAreReportedAndKeepTheirValue) {
  auto [colors, diagnostics] = read_key(read_engine_colors,
                                        "[s]\ndim = 'off'\ntransparent_background_colors = 'true'\n"
                                        "[s.primary]\nforeground = 'CellForeground'\nbright_foreground = 'None'\n"
                                        "[s.search]\nfoo = 1\n[s.selection]\nforeground = [1, 2, 3]\n");
  EXPECT_EQ(colors->primary.foreground, rgb(0xd6daea));
  EXPECT_FALSE(colors->dim);
  EXPECT_FALSE(colors->transparent_background_colors);
  EXPECT_EQ(messages(diagnostics),
            (std::vector<std::string>{
                "Config error: dim: invalid type: string \"off\", expected a mapping",
                "Config error: foreground: failed to parse rgb color CellForeground; expected hex color like #ff00ff",
                "Unused config key: foo",
                "Config error: foreground: invalid type: sequence, expected CellForeground, CellBackground, or hex "
                "color like #ff00ff",
                "Config error: transparent_background_colors: invalid type: string \"true\", expected a boolean",
            }));
}

TEST(ColorSection, IndexedColorsAreStrictAndFailAsAWhole) {
  struct Case {
    std::string_view text;
    std::size_t kept;
    std::string report;
  } cases[] = {
      {"s = { indexed_colors = [{ index = 16, color = '#010203' }, [ '#000000', 255 ]] }", 2, ""},
      {"s = { indexed_colors = [{ index = 16, color = '#010203' }, { index = 3, color = '#000000' }] }", 0,
       "Config error: indexed_colors: Config error: indexed_color's index is 3, but a value bigger than 15 was "
       "expected; ignoring setting"},
      {"s = { indexed_colors = [{ index = 16, color = '#010203', extra = 1 }] }", 0,
       "Config error: indexed_colors: unknown field `extra`, expected `color` or `index`"},
      {"s = { indexed_colors = [{ index = 16 }] }", 0, "Config error: indexed_colors: missing field `color`"},
      {"s = { indexed_colors = [{ index = 256, color = '#000000' }] }", 0,
       "Config error: indexed_colors: invalid value: integer `256`, expected u8"},
  };
  for (const auto& c : cases) {
    auto [colors, diagnostics] = read_key(read_engine_colors, c.text);
    EXPECT_EQ(colors->indexed_colors.size(), c.kept) << c.text;
    EXPECT_EQ(messages(diagnostics), c.report.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.report})
        << c.text;
  }
}

}  // namespace
}  // namespace tivask::config
