#include "tivask_config/value_merge.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tivask::config {
namespace {

std::string merged(std::string_view base, std::string_view replacement) {
  std::ostringstream out;
  out << merge_config_values(toml::parse(base), toml::parse(replacement));
  return out.str();
}

std::string normal(std::string_view text) {
  std::ostringstream out;
  out << toml::parse(text);
  return out.str();
}

TEST(ValueMerge, TablesMergeArraysConcatenateOthersReplace) {
  struct Case {
    std::string_view base, replacement, expected;
  } cases[] = {
      {"font.normal.family = 'a'", "font.size = 12", "font.normal.family = 'a'\nfont.size = 12"},
      {"hints = [1, 2, 3]", "hints = [4, 5]", "hints = [1, 2, 3, 4, 5]"},
      {"x = { a = 1 }", "x = 'text'", "x = 'text'"},
      {"x = 'text'", "x = { a = 1 }", "x = { a = 1 }"},
      {"a = 1\nb = 2", "", "a = 1\nb = 2"},
      {"", "a = 1", "a = 1"},
      {"a = { b = { c = 1, d = 2 } }", "a = { b = { d = 3 } }", "a = { b = { c = 1, d = 3 } }"},
  };
  for (const auto& c : cases) EXPECT_EQ(merged(c.base, c.replacement), normal(c.expected)) << c.base << " <- " << c.replacement;
}

}  // namespace
}  // namespace tivask::config
