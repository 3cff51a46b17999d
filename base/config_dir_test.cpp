#include "base/config_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "testing/test_support.h"

namespace tivask {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

struct DirCase {
  const char* name;
  std::optional<std::string> mirvol, tivask, xdg, home;
  std::string expected;
};

TEST(ConfigDir, Precedence) {
  const std::string per_user_tmp = "/tmp/Mirvol-" + std::to_string(::getuid());
  const DirCase cases[] = {
      {"empty primary falls to legacy", "", "/x", "/xdg", "/home/u", "/x"},
      {"primary wins", "/a", "/b", "/xdg", "/home/u", "/a"},
      {"relative override unchanged", "cfg", std::nullopt, "/xdg", "/home/u", "cfg"},
      {"xdg config home", std::nullopt, "", "/xdg", "/home/u", "/xdg/Mirvol"},
      {"empty xdg falls to home", std::nullopt, std::nullopt, "", "/home/u", "/home/u/.config/Mirvol"},
      {"nothing usable: per-user temp", std::nullopt, std::nullopt, std::nullopt, "", per_user_tmp},
  };
  for (const auto& c : cases) {
    ScopedEnv a("MIRVOL_CONFIG_DIR", c.mirvol), b("TIVASK_CONFIG_DIR", c.tivask), x("XDG_CONFIG_HOME", c.xdg),
        h("HOME", c.home), t("TMPDIR", std::nullopt);
    EXPECT_EQ(config_dir(), c.expected) << c.name;
  }
}

TEST(ConfigDir, LegacyFolderAndSettingsPathFollowTheSameBase) {
  ScopedEnv a("MIRVOL_CONFIG_DIR", std::nullopt), b("TIVASK_CONFIG_DIR", std::nullopt),
      x("XDG_CONFIG_HOME", "/xdg");
  EXPECT_EQ(legacy_config_dir(), "/xdg/Tivask");
  ScopedEnv c("MIRVOL_CONFIG_DIR", "/cfg");
  EXPECT_EQ(settings_file_path(), "/cfg/mirvol_settings.txt");
}

TEST(ConfigDir, ResolvingCreatesNothingAndIsNotCached) {
  TempDir tmp;
  ScopedEnv a("MIRVOL_CONFIG_DIR", (tmp / "first").string());
  EXPECT_EQ(config_dir(), tmp / "first");
  EXPECT_FALSE(std::filesystem::exists(tmp / "first"));
  ScopedEnv b("MIRVOL_CONFIG_DIR", (tmp / "second").string());
  EXPECT_EQ(config_dir(), tmp / "second");
}

TEST(ConfigDir, PrivateFoldersAreOwnerOnly) {
  TempDir tmp;
  std::error_code ec;
  ASSERT_TRUE(create_private_dirs(tmp / "a/b/c", ec)) << ec.message();
  for (auto dir : {tmp / "a", tmp / "a/b", tmp / "a/b/c"}) {
    EXPECT_EQ(std::filesystem::status(dir).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all)
        << dir;
  }
}

}  // namespace
}  // namespace tivask
