#include "tivask_settings/settings_reset.h"

#include <gtest/gtest.h>

#include <set>

#include "testing/test_support.h"

namespace tivask::settings {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::write_file;

std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

TEST(SettingsReset, StripsRecognisedKeysAndKeepsEverythingElseByteForByte) {
  const std::string text =
      "theme=Nord\r\n"
      "free text\r\n"
      "\n"
      "my_plugin_key=1\n"
      "KEYBIND=ctrl-t:copy\n"
      "  Font_Size  = 12\n"
      "theme\n"
      "ai_hooks=1\n"
      "ai_hooks_claude=0\n"
      "saved_hosts=a,b\n"
      "=x\n"
      "last without newline";
  EXPECT_EQ(strip_recognised_settings(text),
            "free text\r\n"
            "\n"
            "my_plugin_key=1\n"
            "theme\n"
            "ai_hooks=1\n"
            "ai_hooks_claude=0\n"
            "saved_hosts=a,b\n"
            "=x\n"
            "last without newline");
  EXPECT_EQ(strip_recognised_settings("opacity=1"), "");
}

TEST(SettingsReset, BacksUpTheOldFileAndRewritesItWithTheKeptLines) {
  testing::TempDir tmp;
  const auto file = tmp / "mirvol_settings.txt";
  const std::string old = "theme=Nord\nsaved_hosts=h1\r\n";
  write_file(file, old);

  auto first = reset_settings_file(file);
  ASSERT_TRUE(first) << first.error().what();
  ASSERT_TRUE(*first);
  EXPECT_EQ((*first)->parent_path(), tmp.path());
  const auto name = (*first)->filename().string();
  EXPECT_EQ(name.rfind("mirvol_settings.before-reset-", 0), 0u) << name;
  EXPECT_TRUE(name.ends_with(".bak")) << name;
  EXPECT_EQ(read_file(**first), old);
  EXPECT_EQ(read_file(file), "saved_hosts=h1\r\n");
  EXPECT_EQ(fs::status(**first).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  // A second reset makes its own backup; neither overwrites the other.
  auto second = reset_settings_file(file);
  ASSERT_TRUE(second && *second);
  EXPECT_NE(**first, **second);
  EXPECT_EQ(read_file(**first), old);
  EXPECT_EQ(read_file(**second), "saved_hosts=h1\r\n");

  // Nothing else is left behind (no temporary file); the lock file may stay.
  auto names = names_in(tmp.path());
  names.erase("mirvol_settings.txt.tivask-lock");
  EXPECT_EQ(names, (std::set<std::string>{"mirvol_settings.txt", (*first)->filename().string(),
                                          (*second)->filename().string()}));
}

TEST(SettingsReset, MissingFileGivesNoBackupAndAnEmptyFile) {
  testing::TempDir tmp;
  const auto file = tmp / "cfg" / "mirvol_settings.txt";
  auto result = reset_settings_file(file);
  ASSERT_TRUE(result) << result.error().what();
  EXPECT_EQ(*result, std::nullopt);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(read_file(file), "");
}

TEST(SettingsReset, InvalidUtf8IsRefusedWithoutBackupOrRewrite) {
  testing::TempDir tmp;
  const auto file = tmp / "mirvol_settings.txt";
  write_file(file, "theme=\xfe\n");
  auto result = reset_settings_file(file);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, ErrorKind::invalid_data);
  EXPECT_EQ(read_file(file), "theme=\xfe\n");
  auto names = names_in(tmp.path());
  names.erase("mirvol_settings.txt.tivask-lock");
  EXPECT_EQ(names, std::set<std::string>{"mirvol_settings.txt"});
}

}  // namespace
}  // namespace tivask::settings
