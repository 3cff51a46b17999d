#include "tivask_terminal/process/lossy_utf8.h"

#include <gtest/gtest.h>

namespace tivask::process {
namespace {

TEST(LossyUtf8, InvalidSequencesBecomeReplacementCharacters) {
  const std::string r = "\xef\xbf\xbd";
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"plain \xc3\xa9 \xf0\x9f\x98\x80", "plain \xc3\xa9 \xf0\x9f\x98\x80"},
      {"a\xffz", "a" + r + "z"},
      {"\xc0\xaf", r + r},                 // overlong
      {"\xed\xa0\x80", r + r + r},         // surrogate
      {"cut \xe2\x82", "cut " + r + r},    // truncated at the end
      {"\xf4\x90\x80\x80", r + r + r + r}, // above U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(lossy_utf8(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace tivask::process
