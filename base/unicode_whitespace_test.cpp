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
      // Invalid bytes are ordinary characters, also right before trailing white space.
      {"a\xE2\x80 ", "a\xE2\x80"},
      {"a\x80\x80\x80\x80", "a\x80\x80\x80\x80"},
      {"\xF0\x9F\xE2\x80\x80", "\xF0\x9F"},  // a cut emoji then U+2000
      {"\xC2\x85\xC2", "\xC2"},                // U+0085 then a lone lead byte
      {" \u3000 ", ""},
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(trim_unicode_whitespace(text), trimmed) << text;
}

}  // namespace
}  // namespace tivask
