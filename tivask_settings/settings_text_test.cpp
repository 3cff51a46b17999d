#include "tivask_settings/settings_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tivask::settings {
namespace {

TEST(SettingsText, ParsesKeysValuesAndIgnoresOtherLines) {
  const SettingsMap map = parse_settings_text(
      "  Theme  =  Nord  \r\n"
      "a=b=c\n"
      "free text\n"
      "\n"
      "#note=1\n"
      "=empty key\n"
      "\u3000wide\u3000=\u00a0x\u00a0\n"
      "last=no newline");
  const SettingsMap expected = {{"theme", "Nord"}, {"a", "b=c"},    {"#note", "1"},
                                {"", "empty key"}, {"wide", "x"}, {"last", "no newline"}};
  EXPECT_EQ(map, expected);
}

TEST(SettingsText, LastDuplicateWinsOnRead) {
  EXPECT_EQ(parse_settings_text("theme=A\nTHEME=B\n").at("theme"), "B");
}

TEST(SettingsText, SplitsLinesLikeTheFileFormat) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(split_settings_lines(""), Lines{});
  EXPECT_EQ(split_settings_lines("a\n"), Lines{"a"});
  EXPECT_EQ(split_settings_lines("a\r\n\nb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(split_settings_lines("a\r"), Lines{"a\r"});  // a lone CR is no line ending
}

TEST(SettingsText, RewriteReplacesInPlaceKeepsOthersAndAppendsNewKeys) {
  const std::string current =
      " Theme = Nord \r\n"
      "free text\r\n"
      "\r\n"
      "#comment=x\r\n"
      "font_size=12";
  const std::string out = rewrite_settings_text(current, {{"theme", "X"}, {"zeta", "1"}, {"alpha", "2"}});
  EXPECT_EQ(out,
            "theme=X\n"
            "free text\n"
            "\n"
            "#comment=x\n"
            "font_size=12\n"
            "zeta=1\n"
            "alpha=2\n");
}

TEST(SettingsText, RewriteDropsLaterDuplicatesSoTheSaveTakesEffect) {
  const std::string current = "theme=A\nother=1\nTHEME=B\ntheme = C\n";
  const std::string out = rewrite_settings_text(current, {{"theme", "X"}});
  EXPECT_EQ(out, "theme=X\nother=1\n");
  EXPECT_EQ(parse_settings_text(out).at("theme"), "X");
  // Without an entry for it, a duplicated key is left alone.
  EXPECT_EQ(rewrite_settings_text(current, {}), current);
}

TEST(SettingsText, RewriteWithRepeatedEntryKeepsTheLastValue) {
  const std::string out = rewrite_settings_text("x=0\ntheme=A\n", {{"theme", "1"}, {"x", "9"}, {"Theme", "2"}});
  EXPECT_EQ(out, "x=9\nTheme=2\n");
}

TEST(SettingsText, EntriesWithLineSeparatorsAreRefused) {
  const std::vector<std::vector<SettingsEntry>> bad = {
      {{"", "v"}}, {{"a=b", "v"}}, {{"a\nb", "v"}}, {{"k", "v\nshell=evil"}}, {{"k", "v\r"}}, {{"ok", "1"}, {"k\r", "v"}},
  };
  for (const auto& entries : bad) {
    auto status = check_settings_entries(entries);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error().kind, ErrorKind::invalid_input);
    EXPECT_EQ(status.error().what(), "a setting key or value contains a line separator");
  }
  EXPECT_TRUE(check_settings_entries({{"theme", "a = b"}, {"#x", ""}}));
}

TEST(SettingsText, GetIgnoresKeyCaseAndTreatsEmptyAsAbsent) {
  const SettingsMap map = parse_settings_text("theme=Nord\nshell=\n");
  EXPECT_EQ(settings_get(map, "THEME"), "Nord");
  EXPECT_EQ(settings_get(map, "shell"), std::nullopt);
  EXPECT_EQ(settings_get(map, "missing"), std::nullopt);
}

TEST(SettingsText, BooleanWords) {
  const std::vector<std::pair<std::string, std::optional<bool>>> cases = {
      {"Yes", true},  {"ON", true},    {"1", true},          {"true", true},   {"No", false},
      {"off", false}, {"0", false},    {"FALSE", false},     {"y", std::nullopt}, {"2", std::nullopt},
      {"enabled", std::nullopt},       {"", std::nullopt},  {"+1", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(settings_get_bool(SettingsMap{{"k", text}}, "k"), expected) << text;
  }
  EXPECT_EQ(settings_get_bool(SettingsMap{}, "k"), std::nullopt);
}

TEST(SettingsText, NumbersParseLocaleIndependently) {
  const std::vector<std::pair<std::string, std::optional<float>>> cases = {
      {"1", 1.0f},      {"+2.5", 2.5f},     {"-0.25", -0.25f},   {".5", 0.5f},       {"1.", 1.0f},
      {"1e3", 1000.0f}, {"2E-1", 0.2f},     {"abc", std::nullopt}, {"1,5", std::nullopt}, {"", std::nullopt},
      {"+-1", std::nullopt}, {"--1", std::nullopt}, {"1e", std::nullopt}, {"0x10", std::nullopt},
      {"nan(1)", std::nullopt}, {"1 2", std::nullopt}, {"1e-60", 0.0f},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(parse_settings_f32(text), expected) << text;
  }
  for (const char* text : {"inf", "INF", "+Infinity", "1e60", "1e400"}) {
    EXPECT_EQ(parse_settings_f32(text), INFINITY) << text;
  }
  EXPECT_EQ(parse_settings_f32("-inf"), -INFINITY);
  for (const char* text : {"nan", "NaN", "-NAN"}) {
    const auto value = parse_settings_f32(text);
    ASSERT_TRUE(value) << text;
    EXPECT_TRUE(std::isnan(*value)) << text;
  }
}

}  // namespace
}  // namespace tivask::settings
