#include "tivask_terminal/shell/integration_files.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "testing/test_support.h"
#include "tivask_terminal/shell/bash_integration_text.h"

namespace tivask::shell {
namespace {

namespace fs = std::filesystem;
using tivask::testing::ScopedEnv;
using tivask::testing::TempDir;

TEST(IntegrationFiles, RcFileIsWrittenOnceAndRewrittenWhenDeleted) {
  TempDir dir;
  ScopedEnv config("MIRVOL_CONFIG_DIR", (dir / "config").string());
  const auto rc = shell_integration_bashrc_path();
  ASSERT_TRUE(rc.has_value());
  EXPECT_EQ(*rc, dir / "config" / "shell-integration" / "mirvol_bashrc");
  EXPECT_EQ(tivask::testing::read_file(*rc), bashrc_text());
  struct stat st {};
  ASSERT_EQ(::stat(rc->parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // A second pane only reads the unchanged file.
  const auto written_at = fs::last_write_time(*rc);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(shell_integration_bashrc_path(), rc);
  EXPECT_EQ(fs::last_write_time(*rc), written_at);

  fs::remove(*rc);
  ASSERT_EQ(shell_integration_bashrc_path(), rc);
  EXPECT_EQ(tivask::testing::read_file(*rc), bashrc_text());

  tivask::testing::write_file(*rc, "stale");
  ASSERT_EQ(shell_integration_bashrc_path(), rc);
  EXPECT_EQ(tivask::testing::read_file(*rc), bashrc_text());
}

TEST(IntegrationFiles, PlantedLinkIsReplacedNotFollowed) {
  TempDir dir;
  const fs::path victim = dir / "victim";
  tivask::testing::write_file(victim, std::string(bashrc_text()));
  const fs::path target = dir / "integration" / "mirvol_bashrc";
  fs::create_directories(target.parent_path());
  fs::create_symlink(victim, target);
  // Even with the right bytes behind it, a link is not trusted.
  ASSERT_TRUE(write_file_if_changed(target, bashrc_text()));
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_EQ(tivask::testing::read_file(target), bashrc_text());
  ASSERT_TRUE(write_file_if_changed(target, "new"));
  EXPECT_EQ(tivask::testing::read_file(victim), bashrc_text());
}

TEST(IntegrationFiles, NeverFallsBackToTheSharedTemporaryFolder) {
  TempDir dir;
  ScopedEnv config("MIRVOL_CONFIG_DIR", "relative/config");
  {
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path().string());
    EXPECT_EQ(shell_integration_folder(), dir / "mirvol-shell-integration");
  }
  ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
  EXPECT_EQ(shell_integration_folder(), std::nullopt);
  EXPECT_EQ(shell_integration_bashrc_path(), std::nullopt);
}

TEST(IntegrationFiles, FolderWritableByOthersIsRefused) {
  TempDir dir;
  ScopedEnv config("MIRVOL_CONFIG_DIR", (dir / "config").string());
  fs::create_directories(dir / "config" / "shell-integration");
  fs::permissions(dir / "config" / "shell-integration", fs::perms::all);
  ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
  EXPECT_EQ(shell_integration_folder(), std::nullopt);
}

}  // namespace
}  // namespace tivask::shell
