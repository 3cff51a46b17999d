#include "base/percent_decode.h"

#include <gtest/gtest.h>

namespace tivask {
namespace {

TEST(PercentDecode, OnlyPercentWithTwoHexDigitsIsDecoded) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a%20b", "a b"}, {"%41", "A"},         {"%e2%82%ac", "\xe2\x82\xac"}, {"%4", "%4"},
      {"%", "%"},       {"%zz%41", "%zzA"}, {"100%", "100%"},                {"%%41", "%A"},
  };
  for (const auto& [text, decoded] : cases) EXPECT_EQ(percent_decode(text), decoded) << text;
}

}  // namespace
}  // namespace tivask
