#include "base/capped_read.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask {
namespace {

TEST(CappedRead, MissingSizedAndInvalidFiles) {
  testing::TempDir tmp;
  auto missing = check_settings_file_size(tmp / "none.txt");
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->has_value());

  testing::write_file(tmp / "exact", std::string(kSettingsFileLimit, 'x'));
  auto exact = check_settings_file_size(tmp / "exact");
  ASSERT_TRUE(exact);
  EXPECT_EQ((*exact)->size(), kSettingsFileLimit);

  testing::write_file(tmp / "big", std::string(kSettingsFileLimit + 1, 'x'));
  auto big = check_settings_file_size(tmp / "big");
  ASSERT_FALSE(big);
  EXPECT_EQ(big.error().kind, ErrorKind::invalid_data);
  EXPECT_EQ(big.error().what(), "settings file exceeds 1 MiB");

  testing::write_file(tmp / "latin1", "key=caf\xE9\n");
  auto bad = check_settings_file_size(tmp / "latin1");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().kind, ErrorKind::invalid_data);
  EXPECT_EQ(bad.error().what().rfind("settings are not UTF-8: ", 0), 0u);

  auto folder = check_settings_file_size(tmp.path());
  EXPECT_FALSE(folder);  // reading a folder is an I/O error, not "missing"
}

}  // namespace
}  // namespace tivask
