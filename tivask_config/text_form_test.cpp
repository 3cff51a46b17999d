#include "tivask_config/text_form.h"

#include <gtest/gtest.h>

namespace tivask::config {
namespace {

TEST(TextForm, QuotedTextEscapesQuotesBackslashesAndControls) {
  struct Case {
    std::string_view text, quoted;
  } cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\x", "\"C:\\\\x\""},
      {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
      {std::string_view("nul\0", 4), "\"nul\\0\""},
      {"\x1b[0m\x7f", "\"\\u{1b}[0m\\u{7f}\""},
      {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
  };
  for (const auto& c : cases) EXPECT_EQ(quoted_text(c.text), c.quoted) << c.quoted;
}

}  // namespace
}  // namespace tivask::config
