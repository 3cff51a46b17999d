#include "tivask_app/i18n/format.h"

#include <gtest/gtest.h>

#include <vector>

#include "tivask_app/i18n/catalogue.h"

namespace tivask::i18n {
namespace {

TEST(FormatTemplateTest, FillsEscapesAndKeepsWhatItCannotFill) {
  const struct {
    std::string_view text;
    std::vector<TemplateArg> args;
    std::string_view expected;
  } cases[] = {
      {"{count} of {count}", {{"count", "3"}}, "3 of 3"},
      {"{{count}}", {{"count", "3"}}, "{count}"},
      {"a}}b", {}, "a}b"},
      {"a}b", {}, "a}b"},
      {"{Count} and { count }", {{"count", "3"}}, "{Count} and { count }"},
      {"Uploading files: {percent}%", {{"percent", "42"}}, "Uploading files: 42%"},
      {"{abc", {{"abc", "x"}}, "{abc"},
      {"ends in {", {}, "ends in {"},
      {"{}", {}, "{}"},
      {"{}", {{"", "empty"}}, "empty"},
      {"{a{b}", {{"a{b", "one"}, {"b", "two"}}, "one"},
      {"{x}", {{"x", "{x}"}}, "{x}"},
      {"{y}", {{"y", "first"}, {"y", "second"}}, "first"},
      {"", {{"x", "1"}}, ""},
      {"{{a}} {b} }}", {}, "{a} {b} }"},
      {"{width} × {height} px", {{"width", "800"}, {"height", "600"}}, "800 × 600 px"},
      {"已复制 {lines} 行…", {{"lines", "12"}}, "已复制 12 行…"},
      {"{name}·{name}", {{"name", "ファイル"}}, "ファイル·ファイル"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_i18n_template(c.text, c.args), c.expected) << c.text;
  }
}

TEST(FormatTemplateTest, StatusFromTheCatalogueInDecimal) {
  EXPECT_EQ(translate_key_with_status(UiLanguage::en_us, "provider.test.http_status", 404),
            "Service returned HTTP 404");
  EXPECT_EQ(translate_key_with_status(UiLanguage::en_us, "provider.test.http_status", 0),
            "Service returned HTTP 0");
  EXPECT_EQ(translate_key_with_status(UiLanguage::en_us, "provider.test.success", 65535),
            "Connection succeeded (HTTP 65535)");
  const std::string chinese =
      translate_key_with_status(UiLanguage::zh_cn, "provider.test.http_status", 502);
  EXPECT_NE(chinese.find("502"), std::string::npos);
  EXPECT_EQ(chinese.find("{status}"), std::string::npos);
  EXPECT_EQ(translate_key_with_status(UiLanguage::fr_fr, "no.such.key {status}", 7),
            "no.such.key 7");
}

}  // namespace
}  // namespace tivask::i18n
