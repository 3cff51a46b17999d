#include "tivask_settings/settings_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <variant>

#include "base/lock_file.h"
#include "testing/test_support.h"

namespace tivask::settings {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

fs::perms mode_of(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

// Puts the file's modification time an hour back, so a rewrite would show.
fs::file_time_type age(const fs::path& path) {
  const auto old = fs::last_write_time(path) - std::chrono::hours(1);
  fs::last_write_time(path, old);
  return old;
}

LockFile hold_lock(const fs::path& settings) {
  auto attempt = acquire_lock_file(settings);
  EXPECT_TRUE(attempt);
  return std::get<LockFile>(std::move(*attempt));
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  TempDir tmp;
  fs::path dir = tmp / "cfg" / "Mirvol";
  fs::path file = dir / "mirvol_settings.txt";
};

TEST_F(SettingsStoreTest, MissingFileReadsEmptyAndFirstSaveCreatesPrivateFolderAndFile) {
  EXPECT_TRUE(load_settings_map(file)->empty());
  ASSERT_TRUE(save_settings_entries({{"theme", "Nord"}}, file));
  EXPECT_EQ(read_file(file), "theme=Nord\n");
  EXPECT_EQ(mode_of(dir), fs::perms::owner_all);
  EXPECT_EQ(mode_of(file), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(settings_get(*load_settings_map(file), "THEME"), "Nord");
}

TEST_F(SettingsStoreTest, DefaultPathFollowsTheConfigurationDirectory) {
  testing::ScopedEnv env("MIRVOL_CONFIG_DIR", dir.string());
  ASSERT_TRUE(save_settings_entries({{"theme", "Paper"}}));
  EXPECT_EQ(read_file(file), "theme=Paper\n");
  EXPECT_EQ(settings_get(load_settings_map_or_empty(), "theme"), "Paper");
}

TEST_F(SettingsStoreTest, SaveKeepsOtherLinesAndClearsWithEmptyValue) {
  fs::create_directories(dir);
  write_file(file, "ai_hooks=1\r\nTheme = Nord\r\nsaved_hosts=a,b");
  ASSERT_TRUE(save_settings_entries({{"theme", ""}, {"font_size", "14"}}, file));
  EXPECT_EQ(read_file(file), "ai_hooks=1\ntheme=\nsaved_hosts=a,b\nfont_size=14\n");
  EXPECT_EQ(settings_get(load_settings_map_or_empty(file), "theme"), std::nullopt);
}

TEST_F(SettingsStoreTest, UnchangedSaveKeepsModificationTime) {
  fs::create_directories(dir);
  write_file(file, "theme=Nord\n");
  const auto old = age(file);
  ASSERT_TRUE(save_settings_entries({{"theme", "Nord"}}, file));
  EXPECT_EQ(fs::last_write_time(file), old);
  auto checked = save_settings_checked(std::string("theme=Nord\n"), {{"theme", "Nord"}}, file);
  ASSERT_TRUE(checked);
  EXPECT_EQ(*checked, "theme=Nord\n");
  EXPECT_EQ(fs::last_write_time(file), old);
}

TEST_F(SettingsStoreTest, InvalidUtf8IsAnErrorAndNothingIsWritten) {
  fs::create_directories(dir);
  const std::string bad = "theme=\xff\n";
  write_file(file, bad);
  auto map = load_settings_map(file);
  ASSERT_FALSE(map);
  EXPECT_EQ(map.error().kind, ErrorKind::invalid_data);
  EXPECT_TRUE(load_settings_map_or_empty(file).empty());
  EXPECT_FALSE(save_settings_entries({{"theme", "Nord"}}, file));
  EXPECT_EQ(read_file(file), bad);
}

TEST_F(SettingsStoreTest, EveryWriterRefusesLineSeparators) {
  fs::create_directories(dir);
  write_file(file, "theme=Nord\n");
  const std::vector<SettingsEntry> injected = {{"theme", "x\nshell=evil"}};
  auto plain = save_settings_entries(injected, file);
  ASSERT_FALSE(plain);
  EXPECT_EQ(plain.error().what(), "a setting key or value contains a line separator");
  auto checked = save_settings_checked(std::string("theme=Nord\n"), injected, file);
  ASSERT_FALSE(checked);
  EXPECT_EQ(checked.error().kind, ErrorKind::invalid_input);
  EXPECT_EQ(read_file(file), "theme=Nord\n");
  EXPECT_FALSE(fs::exists(dir / "mirvol_settings.txt.tivask-lock"));  // refused before the lock
}

TEST_F(SettingsStoreTest, CheckedSaveWritesAndReturnsTheNewText) {
  auto created = save_settings_checked(std::nullopt, {{"theme", "Nord"}}, file);
  ASSERT_TRUE(created) << created.error().what();
  EXPECT_EQ(*created, "theme=Nord\n");
  auto updated = save_settings_checked(*created, {{"theme", "Paper"}}, file);
  ASSERT_TRUE(updated);
  EXPECT_EQ(read_file(file), "theme=Paper\n");
  EXPECT_EQ(*updated, "theme=Paper\n");
}

TEST_F(SettingsStoreTest, CheckedSaveRefusesAFileChangedSinceItWasLoaded) {
  struct Case {
    const char* name;
    std::optional<std::string> on_disk;  // none: no file
    std::optional<std::string> loaded;
  };
  const std::vector<Case> cases = {
      {"edited elsewhere", "theme=B\n", "theme=A\n"},
      {"deleted meanwhile", std::nullopt, "theme=A\n"},
      {"created meanwhile", "theme=A\n", std::nullopt},
      {"line ending changed", "theme=A\r\n", "theme=A\n"},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir);
    if (c.on_disk) {
      fs::create_directories(dir);
      write_file(file, *c.on_disk);
    }
    auto result = save_settings_checked(c.loaded, {{"theme", "X"}}, file);
    ASSERT_FALSE(result) << c.name;
    EXPECT_EQ(result.error().kind, ErrorKind::already_exists) << c.name;
    EXPECT_EQ(result.error().what(), "settings changed outside this dialog; reload before applying the theme");
    EXPECT_EQ(fs::exists(file), c.on_disk.has_value()) << c.name;
    if (c.on_disk) {
      EXPECT_EQ(read_file(file), *c.on_disk) << c.name;
    }
  }
}

TEST_F(SettingsStoreTest, CheckedSaveReportsAHeldLockEvenInThisProcess) {
  fs::create_directories(dir);
  write_file(file, "theme=A\n");
  {
    LockFile held = hold_lock(file);
    auto result = save_settings_checked(std::string("theme=A\n"), {{"theme", "X"}}, file);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, ErrorKind::would_block);
    EXPECT_EQ(result.error().what(), "settings are being saved by another window");
    EXPECT_EQ(read_file(file), "theme=A\n");
  }
  EXPECT_TRUE(save_settings_checked(std::string("theme=A\n"), {{"theme", "X"}}, file));
}

TEST_F(SettingsStoreTest, PlainSaveWaitsForAShortSaveOfAnotherWindow) {
  fs::create_directories(dir);
  write_file(file, "a=1\n");
  auto held = std::make_unique<LockFile>(hold_lock(file));
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    held.reset();
  });
  const auto status = save_settings_entries({{"b", "2"}}, file);
  release.join();
  ASSERT_TRUE(status) << status.error().what();
  EXPECT_EQ(read_file(file), "a=1\nb=2\n");
}

TEST_F(SettingsStoreTest, CheckedSaveCapsTheFileAtOneMebibyte) {
  fs::create_directories(dir);
  // Exactly 1 MiB is accepted.
  const std::string exact = "x=" + std::string(1024 * 1024 - 3, 'a') + "\n";
  write_file(file, exact);
  auto same = save_settings_checked(exact, {{"x", std::string(1024 * 1024 - 3, 'a')}}, file);
  ASSERT_TRUE(same) << same.error().what();
  // A save that would grow it past the cap is refused and leaves it alone.
  auto grown = save_settings_checked(exact, {{"y", "1"}}, file);
  ASSERT_FALSE(grown);
  EXPECT_EQ(grown.error().what(), "settings file exceeds 1 MiB");
  EXPECT_EQ(read_file(file), exact);
  // One byte more on disk is refused before anything else.
  write_file(file, exact + "z");
  auto too_big = save_settings_checked(exact + "z", {{"x", "1"}}, file);
  ASSERT_FALSE(too_big);
  EXPECT_EQ(too_big.error().kind, ErrorKind::invalid_data);
  EXPECT_EQ(too_big.error().what(), "settings file exceeds 1 MiB");
}

TEST_F(SettingsStoreTest, SaveJobReturnsPreparedErrorsUntouchedAndDisplayTexts) {
  SettingsSaveRequest prepared{.prepared_error = "bad colour", .loaded_text = std::nullopt, .entries = {{"theme", "X"}}};
  EXPECT_EQ(run_settings_save_job(prepared, file), std::unexpected(std::string("bad colour")));
  EXPECT_FALSE(fs::exists(dir));

  SettingsSaveRequest conflict{.prepared_error = std::nullopt, .loaded_text = "theme=A\n", .entries = {{"theme", "X"}}};
  EXPECT_EQ(run_settings_save_job(conflict, file),
            std::unexpected(std::string("settings changed outside this dialog; reload before applying the theme")));

  SettingsSaveRequest fine{.prepared_error = std::nullopt, .loaded_text = std::nullopt, .entries = {{"theme", "X"}}};
  EXPECT_EQ(run_settings_save_job(fine, file), std::string("theme=X\n"));
}

}  // namespace
}  // namespace tivask::settings
