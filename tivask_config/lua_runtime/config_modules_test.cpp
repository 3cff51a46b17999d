#include "tivask_config/lua_runtime/config_modules.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"
#include "tivask_config/config_source.h"

namespace tivask {
namespace {

class ConfigModules : public ::testing::Test {
 protected:
  void SetUp() override { root_ = std::filesystem::canonical(tmp_.path()); }
  void file(const std::string& relative, const std::string& text = "return 1") {
    std::filesystem::create_directories((root_ / relative).parent_path());
    testing::write_file(root_ / relative, text);
  }
  std::string resolve(const std::string& name) {
    auto resolved = resolve_config_module(root_, name);
    if (!resolved) return "error: " + resolved.error().what();
    return std::filesystem::relative(*resolved, root_).string();
  }
  testing::TempDir tmp_;
  std::filesystem::path root_;
};

TEST_F(ConfigModules, CandidatesInOrder) {
  file("themes/dark/init.lua");
  EXPECT_EQ(resolve("themes.dark"), "themes/dark/init.lua");
  file("themes/dark/init.luau");
  EXPECT_EQ(resolve("themes.dark"), "themes/dark/init.luau");
  file("themes/dark.lua");
  EXPECT_EQ(resolve("themes.dark"), "themes/dark.lua");
  file("themes/dark.luau");
  EXPECT_EQ(resolve("themes.dark"), "themes/dark.luau");
  // An explicit extension is the only candidate.
  EXPECT_EQ(resolve("./themes/dark.lua"), "themes/dark.lua");
  EXPECT_EQ(resolve("./themes/other.lua"), "error: configuration module not found: ./themes/other.lua");
  // "./a.b" replaces the extension: a.luau, a.lua, then a.b/init.*.
  file("a.b/init.lua");
  EXPECT_EQ(resolve("./a.b"), "a.b/init.lua");
  file("a.lua");
  EXPECT_EQ(resolve("./a.b"), "a.lua");
}

TEST_F(ConfigModules, FolderNamedLikeAModuleIsSkipped) {
  std::filesystem::create_directories(root_ / "dark.luau");
  file("dark.lua");
  EXPECT_EQ(resolve("dark"), "dark.lua");
}

TEST_F(ConfigModules, NamesThatLeaveTheFolderAreRefused) {
  const std::string outside = "error: modules must stay inside the configuration directory";
  const std::string relative = "error: use a configuration-relative module name";
  struct Case {
    std::string name;
    std::string expected;
  } cases[] = {
      {"../x", outside}, {"a/../b", outside}, {"/x", outside},        {"", relative},
      {"C:x", relative}, {"a\\b", relative},  {std::string(513, 'a'), relative},
  };
  for (const auto& c : cases) EXPECT_EQ(resolve(c.name), c.expected) << c.name;
}

TEST_F(ConfigModules, LinkOutsideTheRootIsRefused) {
  testing::TempDir elsewhere;
  testing::write_file(elsewhere / "evil.lua", "return 1");
  std::filesystem::create_directory_symlink(elsewhere.path(), root_ / "linked");
  EXPECT_EQ(resolve("linked.evil"), "error: module links must stay inside the configuration directory");
  // A link as the module file itself is skipped like a folder.
  std::filesystem::create_symlink(elsewhere / "evil.lua", root_ / "direct.lua");
  EXPECT_EQ(resolve("direct"), "error: configuration module not found: direct");
}

TEST_F(ConfigModules, SourceReaderLimits) {
  file("big.lua", std::string(kConfigModuleLimit + 1, '-'));
  auto big = config::read_config_source(root_ / "big.lua", kConfigModuleLimit);
  ASSERT_FALSE(big);
  EXPECT_EQ(big.error().what(), "configuration source exceeds 262144 bytes");
  file("exact.lua", std::string(kConfigModuleLimit, '-'));
  EXPECT_TRUE(config::read_config_source(root_ / "exact.lua", kConfigModuleLimit));
  auto folder = config::read_config_source(root_, kConfigModuleLimit);
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.error().what(), "configuration source must be a regular file");
  file("latin1.lua", "-- caf\xE9");
  EXPECT_FALSE(config::read_config_source(root_ / "latin1.lua", kConfigModuleLimit));
  EXPECT_EQ(config::strip_bom("\xEF\xBB\xBFreturn 1"), "return 1");
}

TEST(ConfigModuleBytes, TotalCap) {
  ConfigModuleBytes bytes;
  EXPECT_TRUE(bytes.add(kConfigModulesTotal));
  auto over = bytes.add(1);
  ASSERT_FALSE(over);
  EXPECT_EQ(over.error().what(), "configuration modules exceed 4 MiB");
}

}  // namespace
}  // namespace tivask
