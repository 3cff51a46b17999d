#include "tivask_app/i18n/delete_confirmations.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/test_support.h"

namespace tivask::i18n {
namespace {

TEST(TruncateToWidthTest, CutsByDisplayColumns) {
  const std::string forty(40, 'a');
  const struct {
    std::string text;
    std::size_t columns;
    std::string expected;
  } cases[] = {
      {forty, 28, std::string(27, 'a') + "…"},
      {std::string(28, 'b'), 28, std::string(28, 'b')},
      {"abc", 1, "…"},
      {"abc", 0, "…"},
      {"abc", 3, "abc"},
      {"abcd", 3, "ab…"},
      // Wide characters count two columns: 4 of them and the ellipsis fill 9.
      {"文件名称很长的报告", 10, "文件名称…"},
      {"文件名称很长的报告", 9, "文件名称…"},
      // Combining marks take no column of their own.
      {"e\xCC\x81" "e\xCC\x81" "e\xCC\x81", 3, "e\xCC\x81" "e\xCC\x81" "e\xCC\x81"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(truncate_to_width(c.text, c.columns), c.expected) << c.text << " " << c.columns;
  }
}

TEST(SavedCommandDeleteTest, MessageByTarget) {
  EXPECT_FALSE(saved_command_delete_message(DeleteSelectedCommands{}, UiLanguage::en_us));
  EXPECT_EQ(saved_command_delete_message(DeleteSelectedCommands{{"a"}}, UiLanguage::en_us),
            "Delete 1 selected commands? Custom commands cannot be recovered here. Built-in "
            "commands can be restored from Manage.");
  EXPECT_EQ(saved_command_delete_message(DeleteSelectedCommands{{"a", "b"}}, UiLanguage::zh_cn),
            "删除所选的 2 条命令？自定义命令在此无法恢复，内置命令可在“管理”中恢复。");
  EXPECT_EQ(saved_command_delete_message(DeleteCommandFolder{"Docker"}, UiLanguage::en_us),
            "Delete this folder? Its commands will be kept and moved to Ungrouped.");
  EXPECT_TRUE(saved_command_delete_message(DeleteAllCommands{}, UiLanguage::en_us)
                  ->starts_with("Delete every custom command"));
  EXPECT_TRUE(saved_command_delete_message(ClearBuiltinCommands{}, UiLanguage::en_us)
                  ->starts_with("Clear all built-in commands"));
}

TEST(SavedCommandDeleteTest, DialogGeometry) {
  const struct {
    float viewport;
    float width;
  } widths[] = {{200, 240}, {600, 480}, {400, 368}};
  for (const auto& c : widths) EXPECT_EQ(saved_command_dialog_width(c.viewport), c.width);
  EXPECT_EQ(saved_command_dialog_top(240), 16);
  EXPECT_EQ(saved_command_dialog_top(630), 200);
}

TEST(RemoteDeleteTest, TitleAndDetailFromTheSelection) {
  EXPECT_FALSE(remote_delete_confirmation({}, UiLanguage::en_us));

  const RemoteDeleteItem one_file[] = {{"notes.txt", false}};
  auto texts = remote_delete_confirmation(one_file, UiLanguage::en_us);
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->title, "Delete remote item notes.txt?");
  EXPECT_EQ(texts->detail, "The selected remote items will be permanently deleted.");

  const RemoteDeleteItem mixed[] = {{"logs", true}, {"a.txt", false}};
  texts = remote_delete_confirmation(mixed, UiLanguage::en_us);
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->title, "Delete 2 remote items?");
  EXPECT_EQ(texts->detail,
            "The selected remote items will be permanently deleted. Only empty folders can be "
            "deleted.");
}

TEST(RemoteDeleteTest, NoticesAndDragLabels) {
  EXPECT_FALSE(remote_delete_notice(RemoteDeleteNone{}, UiLanguage::en_us));
  EXPECT_EQ(remote_delete_notice(RemoteDeleteUnavailable{}, UiLanguage::en_us),
            "The remote connection is unavailable. Try again later.");
  EXPECT_EQ(remote_delete_notice(RemoteDeleteMessage{"kept {as} is"}, UiLanguage::zh_cn),
            "kept {as} is");
  EXPECT_EQ(remote_delete_notice(RemoteDeleteChanged{"a.txt"}, UiLanguage::en_us),
            "a.txt changed on the server. Review the refreshed list before deleting it.");
  EXPECT_EQ(remote_delete_notice(RemoteDeleteFailed{"a.txt", "permission denied"},
                                 UiLanguage::zh_cn),
            "无法删除 a.txt：permission denied");

  EXPECT_EQ(remote_drag_label(1, "a.txt", UiLanguage::en_us), "a.txt");
  EXPECT_EQ(remote_drag_label(0, "a.txt", UiLanguage::en_us), "a.txt");
  EXPECT_EQ(remote_drag_label(3, "a.txt", UiLanguage::en_us), "3 items");
}

TEST(FileTreeDeleteTest, FolderFileLinkAndMissingPath) {
  tivask::testing::TempDir dir;
  std::filesystem::create_directory(dir / "src");
  tivask::testing::write_file(dir / "main.cpp", "int main() {}\n");
  std::filesystem::create_directory_symlink(dir / "src", dir / "link");
  const std::string long_name = std::string(40, 'x') + ".txt";
  tivask::testing::write_file(dir / long_name, "");

  auto folder = file_tree_delete_confirmation(dir / "src", UiLanguage::en_us);
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->title, "Delete src?");
  EXPECT_EQ(folder->detail, "The folder and all of its contents will be moved to the Trash.");

  auto file = file_tree_delete_confirmation(dir / "main.cpp", UiLanguage::en_us);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->detail, "The file will be moved to the Trash.");

  // A link to a folder is removed as a link, not as the folder's contents.
  auto link = file_tree_delete_confirmation(dir / "link", UiLanguage::en_us);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->detail, "The file will be moved to the Trash.");

  auto cut = file_tree_delete_confirmation(dir / long_name, UiLanguage::en_us);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->title, "Delete " + std::string(27, 'x') + "…?");

  EXPECT_FALSE(file_tree_delete_confirmation(dir / "missing", UiLanguage::en_us));
}

}  // namespace
}  // namespace tivask::i18n
