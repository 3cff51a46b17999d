#include "tivask_app/i18n/backup_contents.h"

#include <gtest/gtest.h>

#include <vector>

namespace tivask::i18n {
namespace {

TEST(BackupContentsTest, SizeTextUsesPowersOf1024WithOneDecimal) {
  const struct {
    std::uint64_t bytes;
    std::string_view text;
  } cases[] = {
      {0, "0 B"},          {1023, "1023 B"},         {1024, "1.0 KB"},
      {1536, "1.5 KB"},    {1048575, "1024.0 KB"},   {1048576, "1.0 MB"},
      {5u << 20, "5.0 MB"},
  };
  for (const auto& c : cases) EXPECT_EQ(backup_size_text(c.bytes), c.text) << c.bytes;
}

TEST(BackupContentsTest, BackupModeShowsEveryRowInDisplayOrder) {
  const std::vector<BackupCategorySize> sizes = {
      {3, 2048, BackupCategory::ssh},
      {9, 1, BackupCategory::ssh},  // a second element for one category is ignored
      {12, 100, BackupCategory::fonts},
  };
  BackupContentsState state;
  state.selected[static_cast<int>(BackupCategory::ssh)] = true;
  state.busy = true;
  state.sizes = sizes;
  state.calculating = true;
  state.notice = "Some files could not be measured";

  const BackupContentsList list = backup_contents_list(state, false, UiLanguage::en_us);
  ASSERT_EQ(list.groups.size(), 2u);
  EXPECT_EQ(list.groups[0].title, "Settings");
  EXPECT_EQ(list.groups[1].title, "Data and history");
  ASSERT_EQ(list.groups[0].rows.size(), 5u);
  ASSERT_EQ(list.groups[1].rows.size(), 4u);

  const BackupContentsRow& terminal = list.groups[0].rows[1];
  EXPECT_EQ(terminal.category, BackupCategory::config);
  EXPECT_EQ(terminal.label, "Terminal settings");
  EXPECT_EQ(terminal.description, "Shell, startup directory and terminal profiles");
  EXPECT_FALSE(terminal.size_line.has_value());
  EXPECT_FALSE(terminal.checked);
  EXPECT_FALSE(terminal.enabled);

  const BackupContentsRow& fonts = list.groups[0].rows[4];
  EXPECT_EQ(fonts.category, BackupCategory::fonts);
  EXPECT_EQ(fonts.size_line, "12 · 100 B");

  const BackupContentsRow& hosts = list.groups[1].rows[0];
  EXPECT_EQ(hosts.row, 5);
  EXPECT_EQ(hosts.label, "SSH hosts");
  EXPECT_TRUE(hosts.checked);
  EXPECT_EQ(hosts.size_line, "3 · 2.0 KB");

  EXPECT_EQ(list.measuring, "Calculating contents…");
  EXPECT_EQ(list.notice, "Some files could not be measured");
}

TEST(BackupContentsTest, RestoreModeShowsOnlyTheArchivesCategories) {
  const std::vector<BackupCategorySize> sizes = {{2, 4096, BackupCategory::ssh}};
  BackupContentsState state;
  state.sizes = sizes;
  state.calculating = true;
  state.notice = "ignored in restore mode";

  const BackupContentsList list = backup_contents_list(state, true, UiLanguage::en_us);
  ASSERT_EQ(list.groups.size(), 2u);
  EXPECT_TRUE(list.groups[0].rows.empty());
  ASSERT_EQ(list.groups[1].rows.size(), 1u);
  EXPECT_EQ(list.groups[1].rows[0].label, "SSH hosts");
  EXPECT_FALSE(list.measuring.has_value());
  EXPECT_FALSE(list.notice.has_value());

  state.sizes = {};
  const BackupContentsList empty = backup_contents_list(state, true, UiLanguage::en_us);
  EXPECT_EQ(empty.groups.size(), 2u);
  EXPECT_TRUE(empty.groups[0].rows.empty());
  EXPECT_TRUE(empty.groups[1].rows.empty());
}

TEST(BackupContentsTest, TextsFollowTheLanguage) {
  const BackupContentsList list = backup_contents_list({}, false, UiLanguage::zh_cn);
  EXPECT_EQ(list.groups[1].title, "数据与历史");
  EXPECT_EQ(list.groups[1].rows[0].label, "SSH 主机");
  EXPECT_EQ(backup_category_name(BackupCategory::directory_history), "directory_history");
}

}  // namespace
}  // namespace tivask::i18n
