#include "tivask_app/main/option_overrides.h"

#include <gtest/gtest.h>

namespace tivask::app {
namespace {

TEST(OptionOverrides, ValidValuesAreKeptInOrderAndInvalidOnesReported) {
  std::FILE* warnings = std::tmpfile();
  const auto overrides = parse_option_overrides({"cursor.style=\"Beam\"", "=bad", "a=1"}, warnings);
  std::rewind(warnings);
  char text[512] = {};
  const auto n = std::fread(text, 1, sizeof text - 1, warnings);
  std::fclose(warnings);
  ASSERT_EQ(overrides.size(), 2u);
  EXPECT_EQ(overrides[0].text, "cursor.style=\"Beam\"");
  EXPECT_EQ(overrides[0].table["cursor"]["style"].value<std::string>(), "Beam");
  EXPECT_EQ(overrides[1].table["a"].value<int64_t>(), 1);
  const std::string warning(text, n);
  EXPECT_TRUE(warning.starts_with("Ignoring invalid CLI option '=bad': ")) << warning;
  EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1);
}

}  // namespace
}  // namespace tivask::app
