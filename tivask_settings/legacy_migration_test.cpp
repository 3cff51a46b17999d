#include "tivask_settings/legacy_migration.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "testing/test_support.h"

namespace tivask::settings {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::ScopedEnv;
using testing::TempDir;
using testing::write_file;

void put(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  write_file(path, text);
}

// Migrates between tmp/Tivask and tmp/Mirvol through the environment, the
// way the program starts.
class MigrationTest : public ::testing::Test {
 protected:
  TempDir tmp;
  ScopedEnv xdg{"XDG_CONFIG_HOME", tmp.path().string()};
  ScopedEnv mirvol{"MIRVOL_CONFIG_DIR", std::nullopt};
  ScopedEnv tivask{"TIVASK_CONFIG_DIR", std::nullopt};
  fs::path legacy = tmp / "Tivask";
  fs::path config = tmp / "Mirvol";
};

TEST_F(MigrationTest, CopiesTheLegacyTreeThenNameCopiesAndMarksItDone) {
  put(legacy / "tivask_settings.txt", "theme=Nord\n");
  put(legacy / "themes" / "mine.toml", "name='x'\n");
  put(legacy / "themes" / "deep" / ".mirvol-migration-v1", "stale");
  put(legacy / "themes" / "mirvol.toml", "nested config is copied");
  put(legacy / "a.mirvol-migrate-1-2-3.tmp", "leftover");
  put(legacy / ".mirvol-migration.lock", "");
  put(legacy / "tivask.toml", "[font]\n");
  fs::create_symlink("themes/mine.toml", legacy / "link.toml");
  const auto legacy_before = fs::last_write_time(legacy / "tivask_settings.txt");

  ASSERT_TRUE(migrate_legacy_data());

  EXPECT_EQ(read_file(config / "tivask_settings.txt"), "theme=Nord\n");
  EXPECT_EQ(read_file(config / "mirvol_settings.txt"), "theme=Nord\n");
  EXPECT_EQ(read_file(config / "themes" / "mine.toml"), "name='x'\n");
  EXPECT_EQ(read_file(config / "themes" / "mirvol.toml"), "nested config is copied");
  EXPECT_EQ(read_file(config / "mirvol.toml"), "[font]\n");
  EXPECT_TRUE(fs::is_symlink(config / "link.toml"));
  EXPECT_EQ(fs::read_symlink(config / "link.toml"), "themes/mine.toml");
  EXPECT_FALSE(fs::exists(config / "themes" / "deep" / ".mirvol-migration-v1"));
  EXPECT_FALSE(fs::exists(config / "a.mirvol-migrate-1-2-3.tmp"));
  EXPECT_EQ(read_file(config / ".mirvol-migration-v1"), "Legacy data copied; original paths retained.\n");
  EXPECT_EQ(read_file(config / ".mirvol-migration-v1").size(), 45u);
  // The legacy folder is left as it was.
  EXPECT_EQ(read_file(legacy / "tivask_settings.txt"), "theme=Nord\n");
  EXPECT_EQ(fs::last_write_time(legacy / "tivask_settings.txt"), legacy_before);
  for (const auto& entry : fs::recursive_directory_iterator(config)) {
    EXPECT_EQ(entry.path().string().find("mirvol-migrate"), std::string::npos) << entry.path();
  }

  // A later start copies nothing, even for new legacy files.
  put(legacy / "tivask_theme.txt", "new");
  put(config / "tivask_assistant.txt", "new");
  ASSERT_TRUE(migrate_legacy_data());
  EXPECT_FALSE(fs::exists(config / "tivask_theme.txt"));
  EXPECT_FALSE(fs::exists(config / "mirvol_assistant.txt"));
}

TEST_F(MigrationTest, AnExistingConfigurationFileStopsConfigurationCopies) {
  put(config / "mirvol.toml", "mine");
  put(legacy / "mirvol.luau", "legacy luau");
  put(legacy / "mirvol.toml", "legacy toml");
  put(legacy / "tivask.toml", "older");
  put(legacy / "tivask_history.jsonl", "{}\n");
  ASSERT_TRUE(migrate_legacy_data());
  EXPECT_EQ(read_file(config / "mirvol.toml"), "mine");
  EXPECT_FALSE(fs::exists(config / "mirvol.luau"));
  EXPECT_EQ(read_file(config / "tivask.toml"), "older");
  EXPECT_EQ(read_file(config / "mirvol_history.jsonl"), "{}\n");
}

TEST_F(MigrationTest, ExistingDestinationsKeepTheirContent) {
  put(legacy / "notes.txt", "legacy");
  put(config / "notes.txt", "current");
  put(legacy / "plugins" / "p.luau", "plugin");
  put(config / "plugins", "a file where the folder would go");
  put(config / "tivask_sync.txt", "sync");
  put(config / "mirvol_sync.txt", "newer sync");
  ASSERT_TRUE(migrate_legacy_data());
  EXPECT_EQ(read_file(config / "notes.txt"), "current");
  EXPECT_EQ(read_file(config / "plugins"), "a file where the folder would go");
  EXPECT_EQ(read_file(config / "mirvol_sync.txt"), "newer sync");
}

TEST_F(MigrationTest, NoLegacyFolderRunsOnlyTheNameCopies) {
  put(config / "tivask-panic.log", "panic");
  ASSERT_TRUE(migrate_legacy_data());
  EXPECT_EQ(read_file(config / "mirvol-panic.log"), "panic");
  EXPECT_TRUE(fs::exists(config / ".mirvol-migration-v1"));
  EXPECT_FALSE(fs::exists(legacy));
}

TEST_F(MigrationTest, WithAnOverrideTheLegacyFolderIsTheConfigurationDirectory) {
  const fs::path custom = tmp / "custom";
  put(custom / "tivask_settings.txt", "a=1\n");
  put(legacy / "tivask_backup.txt", "must not be read");
  ScopedEnv override_dir("MIRVOL_CONFIG_DIR", custom.string());
  ASSERT_TRUE(migrate_legacy_data());
  EXPECT_EQ(read_file(custom / "mirvol_settings.txt"), "a=1\n");
  EXPECT_FALSE(fs::exists(custom / "tivask_backup.txt"));
}

TEST(Migration, NestedFoldersFailWithTheWrappedMessage) {
  TempDir tmp;
  const fs::path outer = tmp / "outer";
  const fs::path inner = tmp / "outer" / "inner";
  fs::create_directories(inner);
  for (const auto& [legacy, config] : {std::pair{outer, inner}, std::pair{inner, outer}}) {
    auto result = migrate_legacy_data_from(legacy, config);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, ErrorKind::invalid_input);
    EXPECT_EQ(result.error().what(), "Could not migrate Tivask data from " + legacy.string() + " to " +
                                         config.string() +
                                         ": legacy and Mirvol data directories must not contain one another");
    EXPECT_FALSE(fs::exists(config / ".mirvol-migration-v1"));
  }
  // Sharing a name prefix is not nesting.
  fs::create_directories(tmp / "outer2");
  EXPECT_TRUE(migrate_legacy_data_from(outer, tmp / "outer2"));
}

TEST(Migration, ArtifactNames) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {".mirvol-migration.lock", true},
      {".mirvol-migration-v1", true},
      {"mirvol_settings.mirvol-migrate-1234-99-0.tmp", true},
      {"x.mirvol-migrate-a.mirvol-migrate-1-2-3.tmp", true},
      {"x.mirvol-migrate-1-2.tmp", false},
      {"x.mirvol-migrate-1--3.tmp", false},
      {"x.mirvol-migrate-1-2-3.tmp.bak", false},
      {"x.mirvol-migrate-1-2-3-4.tmp", false},
      {"x.mirvol-migrate-1-2-x.tmp", false},
      {".mirvol-migration-v2", false},
      {"mirvol_settings.txt", false},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(is_migration_artifact(name), expected) << name;
}

TEST(Migration, TemporaryNamesReplaceTheExtension) {
  const std::string pid = std::to_string(::getpid());
  const auto settings = migration_temp_path("/c/mirvol_settings.txt").filename().string();
  const auto marker = migration_temp_path("/c/.mirvol-migration-v1").filename().string();
  EXPECT_EQ(settings.rfind("mirvol_settings.mirvol-migrate-" + pid + "-", 0), 0u) << settings;
  EXPECT_EQ(marker.rfind(".mirvol-migration-v1.mirvol-migrate-" + pid + "-", 0), 0u) << marker;
  EXPECT_TRUE(is_migration_artifact(settings));
  EXPECT_TRUE(is_migration_artifact(marker));
  EXPECT_NE(migration_temp_path("/c/a.txt"), migration_temp_path("/c/a.txt"));
}

TEST(Migration, PathExistsDoesNotFollowLinks) {
  TempDir tmp;
  fs::create_symlink(tmp / "nowhere", tmp / "dangling");
  EXPECT_EQ(path_exists(tmp / "dangling"), true);
  EXPECT_EQ(path_exists(tmp / "missing"), false);
}

}  // namespace
}  // namespace tivask::settings
