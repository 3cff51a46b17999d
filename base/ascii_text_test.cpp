#include "base/ascii_text.h"

#include <gtest/gtest.h>

namespace tivask {
namespace {

TEST(AsciiText, CaseAndBlanksIgnoreEverythingBeyondAscii) {
  EXPECT_EQ(ascii_lowercase("WSL.Exe \xC3\x89"), "wsl.exe \xC3\x89");
  EXPECT_TRUE(ascii_equal_ignore_case("PowerShell", "powershell"));
  EXPECT_FALSE(ascii_equal_ignore_case("bash", "bash "));
  EXPECT_EQ(trim_ascii_space(" \t\r\n\v\fa b\f"), "a b");
  EXPECT_EQ(trim_ascii_space("\xC2\xA0x"), "\xC2\xA0x");  // U+00A0 is not an ASCII blank
  EXPECT_TRUE(is_ascii_blank(""));
  EXPECT_TRUE(is_ascii_blank(" \v"));
  EXPECT_FALSE(is_ascii_blank(" x "));
  for (const char c : std::string_view(" \t\n\v\f\r")) EXPECT_TRUE(is_ascii_space(c));
  EXPECT_FALSE(is_ascii_space('\x08'));
  EXPECT_FALSE(is_ascii_space('\x0e'));
  EXPECT_TRUE(is_ascii_alnum('z') && is_ascii_alnum('Q') && is_ascii_alnum('7'));
  EXPECT_FALSE(is_ascii_alnum('_') || is_ascii_alnum('\xC3'));
}

}  // namespace
}  // namespace tivask
