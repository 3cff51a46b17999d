#include "tivask_config/general_sections.h"

#include <gtest/gtest.h>

#include "tivask_config/diagnostics.h"
#include "tivask_config/reader_test_support.h"

namespace tivask::config {
namespace {

using testing::messages;

template <class Reader>
auto read_section(Reader reader, std::string_view text, std::string_view section) {
  return testing::read_key(reader, text, section);
}

TEST(GeneralSections, EmptyTablesGiveDefaultsWithoutReports) {
  toml::table empty;
  auto [font, d1] = collect_config_diagnostics(true, [&] { return read_font_section(empty); });
  EXPECT_EQ(*font, FontSection{});
  EXPECT_EQ(font->size.micro_points, 11'250'000u);
  EXPECT_EQ(font->offset, (Delta{0, 4}));
  auto [selection, d2] = collect_config_diagnostics(true, [&] { return read_selection_section(empty); });
  EXPECT_TRUE(selection->save_to_clipboard);
  EXPECT_EQ(selection->semantic_escape_chars.size(), 19u);
  EXPECT_TRUE(d1.empty());
  EXPECT_TRUE(d2.empty());
}

TEST(GeneralSections, ScrollingHistoryLimit) {
  struct Case {
    std::string_view text;
    std::uint32_t history;
    std::vector<std::string> reports;
  } cases[] = {
      {"[s]\nhistory = 100000", 100000, {}},
      {"[s]\nhistory = 100001", 10000, {"Config error: history: exceeded maximum scrolling history (100001/100000)"}},
      {"[s]\nhistory = -1", 10000, {"Config error: history: invalid value: integer `-1`, expected u32"}},
      {"[s]\nhistory = 'many'\nmultiplier = 5", 10000,
       {"Config error: history: invalid type: string \"many\", expected u32"}},
  };
  for (const auto& c : cases) {
    auto [section, diagnostics] = read_section(read_scrolling_section, c.text, "s");
    ASSERT_TRUE(section) << c.text;
    EXPECT_EQ(section->history, c.history) << c.text;
    EXPECT_EQ(messages(diagnostics), c.reports) << c.text;
  }
  auto [section, diagnostics] = read_section(read_scrolling_section, cases[3].text, "s");
  EXPECT_EQ(section->multiplier, 5);
}

TEST(GeneralSections, FontSizeClampsAndScales) {
  struct Case {
    std::string_view text;
    std::uint32_t micro;
  } cases[] = {{"[f]\nsize = 0", 1'000'000}, {"[f]\nsize = 5000", static_cast<std::uint32_t>(3999.0f * 1e6f)}, {"[f]\nsize = 12", 12'000'000},
               {"[f]\nsize = 'big'", 11'250'000}};
  for (const auto& c : cases) {
    auto [font, diagnostics] = read_section(read_font_section, c.text, "f");
    EXPECT_EQ(font->size.micro_points, c.micro) << c.text;
  }
}

TEST(GeneralSections, NestedRecordsStartFromTheirOwnDefaults) {
  auto [font, diagnostics] = read_section(read_font_section,
                                          "[f]\noffset = { y = 1 }\nglyph_offset = 3\n"
                                          "normal = { style = 'none' }\nbold = { family = 'NONE' }\n"
                                          "italic = { family = 'x', colour = 1 }",
                                          "f");
  EXPECT_EQ(font->offset, (Delta{0, 1}));
  EXPECT_EQ(font->glyph_offset, (Delta{0, 2}));
  EXPECT_EQ(font->normal.family, "Maple Mono Normal NF CN");
  EXPECT_FALSE(font->normal.style);
  EXPECT_FALSE(font->bold.family);
  EXPECT_EQ(font->italic.family, "x");
  EXPECT_EQ(messages(diagnostics),
            (std::vector<std::string>{"Config error: glyph_offset: invalid type: integer `3`, expected a mapping",
                                      "Unused config key: colour"}));
}

TEST(GeneralSections, RemovedThinStrokesIsReportedWhateverItsValue) {
  auto [ok, d1] = read_section(read_font_section, "[f]\nuse_thin_strokes = true", "f");
  EXPECT_TRUE(ok->use_thin_strokes);
  ASSERT_EQ(d1.size(), 1u);
  EXPECT_EQ(d1[0].kind, DiagnosticKind::DeprecatedField);
  EXPECT_FALSE(d1[0].error);
  EXPECT_TRUE(d1[0].message.ends_with("\nUse `tivask migrate` to automatically resolve it"));
  auto [bad, d2] = read_section(read_font_section, "[f]\nuse_thin_strokes = 'yes'", "f");
  EXPECT_FALSE(bad->use_thin_strokes);
  ASSERT_EQ(d2.size(), 2u);
  EXPECT_EQ(d2[0].kind, DiagnosticKind::InvalidValue);
  EXPECT_EQ(d2[1].kind, DiagnosticKind::DeprecatedField);
}

TEST(GeneralSections, EnumerationsAndNameTables) {
  auto [debug, d1] = read_section(read_debug_section, "[d]\nrenderer = 'GLES2PURE'\nlog_level = 'TRACE'", "d");
  EXPECT_EQ(debug->renderer, RendererPreference::Gles2Pure);
  EXPECT_EQ(debug->log_level, LogLevel::trace);
  auto [bad, d2] = read_section(read_debug_section, "[d]\nrenderer = 'Vulkan'\nlog_level = { Info = [] }", "d");
  EXPECT_FALSE(bad->renderer);
  EXPECT_EQ(bad->log_level, LogLevel::info);
  EXPECT_EQ(messages(d2), std::vector<std::string>{"Config error: renderer: unknown variant `Vulkan`, expected one "
                                                   "of `Glsl3`, `Gles2`, `Gles2Pure`"});
  auto [terminal, d3] = read_section(read_terminal_section, "[t]\nosc52 = 'CopyPaste'", "t");
  EXPECT_EQ(terminal->osc52, Osc52Mode::CopyPaste);
  auto [terminal2, d4] = read_section(read_terminal_section, "[t]\nosc52 = 'Both'", "t");
  EXPECT_EQ(terminal2->osc52, Osc52Mode::OnlyCopy);
  EXPECT_EQ(messages(d4), std::vector<std::string>{"Config error: osc52: unknown variant `both`, expected one of "
                                                   "`disabled`, `onlycopy`, `onlypaste`, `copypaste`"});
}

TEST(GeneralSections, ShellAndOptionalTexts) {
  auto [t1, d1] = read_section(read_terminal_section, "[t]\nshell = 'None'", "t");
  EXPECT_FALSE(t1->shell);
  auto [t2, d2] = read_section(read_terminal_section, "[t]\nshell = { program = 'bash', args = ['-l'] }", "t");
  EXPECT_EQ(t2->shell, Program::with("bash", {"-l"}));
  auto [t3, d3] = read_section(read_terminal_section, "[t]\nshell = 5", "t");
  EXPECT_EQ(messages(d3),
            std::vector<std::string>{"Config error: shell: data did not match any variant of untagged enum Program"});
  auto [g, d4] = read_section(read_general_section, "[g]\nworking_directory = 'none'\nimport = 'a.toml'", "g");
  EXPECT_FALSE(g->working_directory);
  EXPECT_TRUE(g->import.empty());
  EXPECT_EQ(d4.size(), 1u);
  auto [g2, d5] = read_section(read_general_section, "[g]\nworking_directory = ''", "g");
  EXPECT_EQ(g2->working_directory, "");
}

TEST(GeneralSections, UnknownKeysAreReportedLastInByteOrder) {
  auto [mouse, diagnostics] =
      read_section(read_mouse_section, "[m]\nzeta = 1\nalpha = 2\nhide_when_typing = 'no'\nbindings = 3", "m");
  EXPECT_EQ(messages(diagnostics),
            (std::vector<std::string>{"Config error: bindings: invalid type: integer `3`, expected a sequence",
                                      "Config error: hide_when_typing: invalid type: string \"no\", expected a boolean",
                                      "Unused config key: alpha", "Unused config key: zeta"}));
  EXPECT_TRUE(mouse->hide_when_typing);
}

}  // namespace
}  // namespace tivask::config
