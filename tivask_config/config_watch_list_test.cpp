#include "tivask_config/config_watch_list.h"

#include <gtest/gtest.h>

#include <string>

namespace tivask::config {
namespace {

TEST(ConfigWatchList, SnapshotKeepsRecordingOrder) {
  ConfigWatchList list;
  ASSERT_TRUE(list.add("/c/theme.lua", false));
  ASSERT_TRUE(list.add("/c/keys.lua", false));
  auto snapshot = list.snapshot();
  ASSERT_TRUE(list.add("/c/late.lua", false));
  EXPECT_EQ(snapshot, (std::vector<std::filesystem::path>{"/c/theme.lua", "/c/keys.lua"}));
}

TEST(ConfigWatchList, NoDuplicatesAndACap) {
  ConfigWatchList list;
  ASSERT_TRUE(list.add("/a", false));
  ASSERT_TRUE(list.add("/a", false));
  EXPECT_EQ(list.snapshot().size(), 1u);
  for (int i = 1; i < 1024; ++i) ASSERT_TRUE(list.add("/p" + std::to_string(i), false));
  EXPECT_TRUE(list.add("/a", false));  // present: the module loader never fails on it
  auto full = list.add("/a", true);
  ASSERT_FALSE(full);
  EXPECT_EQ(full.error().what(), "configuration watch list exceeds 1024 paths");
}

}  // namespace
}  // namespace tivask::config
