#include "tivask_app/config/config_discovery.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask::config {
namespace {

namespace fs = std::filesystem;
using tivask::testing::ScopedEnv;
using tivask::testing::TempDir;
using tivask::testing::write_file;

// A fake account: home, config directory and roaming folder inside a TempDir.
struct Places {
  TempDir tmp;
  fs::path home = tmp / "home";
  ScopedEnv home_env{"HOME", home.string()};
  ScopedEnv xdg{"XDG_CONFIG_HOME", (home / ".config").string()};
  ScopedEnv dir1{"MIRVOL_CONFIG_DIR", std::nullopt};
  ScopedEnv dir2{"TIVASK_CONFIG_DIR", std::nullopt};
  ScopedEnv file1{"MIRVOL_CONFIG_FILE", std::nullopt};
  ScopedEnv file2{"TIVASK_CONFIG_FILE", std::nullopt};
  fs::path config_dir = home / ".config" / "Mirvol";

  void put(const fs::path& path) {
    fs::create_directories(path.parent_path());
    write_file(path, "");
  }
  fs::path found(std::optional<fs::path> explicit_path = std::nullopt) {
    auto result = find_config_file(explicit_path);
    EXPECT_TRUE(result.has_value());
    return result && *result ? (*result)->path : fs::path();
  }
};

TEST(ConfigDiscovery, NamedPathsComeFirstAndAreNotChecked) {
  Places p;
  p.put(p.config_dir / "mirvol.toml");
  {
    ScopedEnv empty("MIRVOL_CONFIG_FILE", "");
    ScopedEnv legacy("TIVASK_CONFIG_FILE", "/nowhere/legacy.toml");
    auto result = find_config_file(std::nullopt);
    ASSERT_TRUE(result && *result);
    EXPECT_EQ((*result)->path, "/nowhere/legacy.toml");
    EXPECT_TRUE((*result)->explicit_path);
    EXPECT_EQ((*result)->format, ConfigFormat::Toml);
    EXPECT_EQ(p.found("cli.lua"), "cli.lua");
  }
  auto bad = find_config_file(fs::path("x.json"));
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), "unsupported configuration extension for x.json. (expected .luau, .lua, .toml, .yml, or .yaml)");
  ScopedEnv env_json("MIRVOL_CONFIG_FILE", "c.json");
  EXPECT_FALSE(find_config_file(std::nullopt));
}

TEST(ConfigDiscovery, SearchWeighsBaseNameThenExtensionThenPlace) {
  Places p;
  auto none = find_config_file(std::nullopt);
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);

  p.put(p.home / ".config" / "mirvol" / "tivask.yml");
  EXPECT_EQ(p.found(), p.home / ".config" / "mirvol" / "tivask.yml");
  p.put(p.config_dir / "mirvol.yaml");
  EXPECT_EQ(p.found(), p.config_dir / "mirvol.yaml");
  p.put(p.config_dir / "mirvol.toml");
  EXPECT_EQ(p.found(), p.config_dir / "mirvol.toml");
  p.put(p.home / ".mirvol.luau");
  auto luau = find_config_file(std::nullopt);
  EXPECT_EQ((*luau)->path, p.home / ".mirvol.luau");
  EXPECT_EQ((*luau)->format, ConfigFormat::Luau);
  EXPECT_FALSE((*luau)->explicit_path);
  EXPECT_EQ(find_config_module(), p.config_dir / "mirvol.toml");
}

TEST(ConfigDiscovery, DirectoriesAreSkippedAndTheOverrideIsTheOnlyPlace) {
  Places p;
  fs::create_directories(p.config_dir / "mirvol.luau");
  p.put(p.config_dir / "mirvol.toml");
  EXPECT_EQ(p.found(), p.config_dir / "mirvol.toml");

  fs::path other = p.tmp / "other";
  ScopedEnv dir("MIRVOL_CONFIG_DIR", other.string());
  EXPECT_EQ(p.found(), fs::path());
  p.put(other / "tivask.lua");
  EXPECT_EQ(p.found(), other / "tivask.lua");
  EXPECT_EQ(config_candidates(config_search_roots(), "mirvol", "toml"), std::vector<fs::path>{other / "mirvol.toml"});
  EXPECT_EQ(find_config_module(), std::nullopt);
}

TEST(ConfigDiscovery, CandidatesCollapseRepeatsAndAddTheProductFolderForLegacyNames) {
  ConfigSearchRoots roots{fs::path("/r/mirvol"), fs::path("/r"), fs::path("/h"), fs::path("/r/mirvol"), false};
  EXPECT_EQ(config_candidates(roots, "mirvol", "toml"),
            (std::vector<fs::path>{"/r/mirvol/mirvol.toml", "/h/.mirvol.toml"}));
  EXPECT_EQ(config_candidates(roots, "tivask", "lua"),
            (std::vector<fs::path>{"/r/mirvol/tivask.lua", "/r/tivask/tivask.lua", "/r/mirvol/tivask.lua",
                                   "/h/.tivask.lua"}));
}

}  // namespace
}  // namespace tivask::config
