#include "base/unicode_whitespace.h"

#include <gtest/gtest.h>

namespace tivask {
namespace {

TEST(UnicodeWhitespace, TrimsEveryWhiteSpaceCharacterAtBothEnds) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {" \t\r\n\v\f", ""},
      {"\u00A0\u3000a b\u2028\u205F", "a b"},
      {"\u0085x\u1680", "x"},
      {"\u200Bx", "\u200Bx"},  // zero width space is not white space
      {"\u00E9 ", "\u00E9"},
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(trim_unicode_whitespace(text), trimmed) << text;
}

}  // namespace
}  // namespace tivask
