#include "tivask_config/unicode_text.h"

#include <gtest/gtest.h>

namespace tivask::config {
namespace {

TEST(UnicodeText, FullCaseMappingMayChangeTheLength) {
  struct Case {
    std::string_view text, lower, upper;
  } cases[] = {
      {"Control|Shift", "control|shift", "CONTROL|SHIFT"},
      {"\xC4\xB0", "i\xCC\x87", "\xC4\xB0"},             // İ lowers to i and a combining dot
      {"stra\xC3\x9F" "e", "stra\xC3\x9F" "e", "STRASSE"},  // ß uppers to SS
      {"\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(full_case_lower(c.text), c.lower) << c.text;
    EXPECT_EQ(full_case_upper(c.text), c.upper) << c.text;
  }
}

TEST(UnicodeText, ScalarValuesAndTheirEncoding) {
  EXPECT_EQ(code_points("a\xC3\xA9\xF0\x9F\x98\x80"), (std::u32string{U'a', U'\u00E9', U'\U0001F600'}));
  EXPECT_EQ(code_points("a\xFF"), (std::u32string{U'a', U'\uFFFD'}));
  for (char32_t c : {U'a', U'\u00E9', U'\u20AC', U'\U0001F600'}) EXPECT_EQ(code_points(utf8_encode(c)), std::u32string(1, c));
}

}  // namespace
}  // namespace tivask::config
