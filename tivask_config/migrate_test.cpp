#include "tivask_config/migrate.h"

#include <gtest/gtest.h>

#include <sstream>

#include <toml++/toml.h>

#include "testing/test_support.h"

namespace tivask::config {
namespace {

using tivask::testing::read_file;
using tivask::testing::TempDir;
using tivask::testing::write_file;
namespace fs = std::filesystem;

struct Run {
  int status;
  std::string out, err;
};

Run migrate(MigrateOptions options) {
  std::ostringstream out, err;
  int status = run_migrate_command(options, out, err);
  return {status, out.str(), err.str()};
}

std::string q(const fs::path& p) { return "\"" + p.string() + "\""; }

TEST(Migrate, YamlBecomesTomlBesideIt) {
  TempDir dir;
  write_file(dir / "mirvol.yml", "live_config_reload: true\nfont:\n  size: 12\ngone: ~\n");
  auto run = migrate({dir / "mirvol.yml"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Successfully migrated " + q(dir / "mirvol.yml") + " to " + q(dir / "mirvol.toml") + "\n");
  EXPECT_EQ(run.err, "Removing null key \"gone\" from the end config\n");
  toml::table result = toml::parse(read_file(dir / "mirvol.toml"));
  EXPECT_EQ(result["general"]["live_config_reload"].value<bool>(), true);
  EXPECT_EQ(result["font"]["size"].value<std::int64_t>(), 12);
  EXPECT_FALSE(result.contains("live_config_reload"));
  EXPECT_TRUE(fs::exists(dir / "mirvol.yml"));
}

TEST(Migrate, TomlKeysMoveWithTheirCommentsThroughImports) {
  TempDir dir;
  write_file(dir / "main.toml", "# keep me\nlive_config_reload = false\nimport = ['b.toml', 'missing.toml']\n");
  write_file(dir / "b.toml", "# the shell\nshell = 'zsh'\n");
  auto run = migrate({dir / "main.toml"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(read_file(dir / "b.toml"), "[terminal]\n# the shell\nshell = 'zsh'\n");
  std::string main = read_file(dir / "main.toml");
  EXPECT_NE(main.find("[general]\n# keep me\nlive_config_reload = false\nimport = ['b.toml', 'missing.toml']\n"),
            std::string::npos)
      << main;
  // The pre-pass is a dry run: its import notices show on a real run too.
  EXPECT_NE(run.out.find("Successfully migrated import " + q(dir / "b.toml") + "\n"), std::string::npos);
  EXPECT_NE(run.out.find("Skipping migration for nonexistent path: " + (dir / "missing.toml").string() + "\n"),
            std::string::npos);
}

TEST(Migrate, DryRunPrintsAndWritesNothing) {
  TempDir dir;
  write_file(dir / "a.toml", "shell = 'zsh'\n");
  auto run = migrate({dir / "a.toml", true});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(read_file(dir / "a.toml"), "shell = 'zsh'\n");
  EXPECT_EQ(run.out, "\nv-----Start TOML for " + q(dir / "a.toml") + "-----v\n\n[terminal]\nshell = 'zsh'\n\n^-----End TOML for " +
                         q(dir / "a.toml") + "-----^\n\nSuccessfully migrated " + q(dir / "a.toml") + "\n");
  auto silent = migrate({dir / "a.toml", true, false, false, true});
  EXPECT_EQ(silent.out, "");
}

TEST(Migrate, SkipRenamesLeavesTomlAlone) {
  TempDir dir;
  write_file(dir / "a.toml", "shell = 'zsh'\nimport = ['bad.toml']\n");
  write_file(dir / "bad.toml", "= broken");
  auto run = migrate({dir / "a.toml", true, false, true});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "Ignoring TOML file " + q(dir / "a.toml") + " since `--skip-renames` was supplied\n");
  EXPECT_EQ(read_file(dir / "a.toml"), "shell = 'zsh'\nimport = ['bad.toml']\n");
}

TEST(Migrate, AnErrorAnywhereLeavesEveryFileUntouched) {
  TempDir dir;
  write_file(dir / "main.toml", "shell = 'zsh'\nimport = ['ok.toml', 'bad.toml']\n");
  write_file(dir / "ok.toml", "ipc_socket = true\n");
  write_file(dir / "bad.toml", "= broken");
  auto run = migrate({dir / "main.toml"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("Configuration file migration failed:\n    " + q(dir / "main.toml") +
                                  ": TOML parsing error: "))
      << run.err;
  EXPECT_EQ(read_file(dir / "main.toml"), "shell = 'zsh'\nimport = ['ok.toml', 'bad.toml']\n");
  EXPECT_EQ(read_file(dir / "ok.toml"), "ipc_socket = true\n");

  write_file(dir / "x.yaml", "a: 1\n");
  auto yaml = migrate({dir / "x.yaml"});
  EXPECT_EQ(yaml.status, 1);
  EXPECT_NE(yaml.err.find("TOML parsing error"), std::string::npos);
}

TEST(Migrate, ImportChainsDeeperThanFiveLevelsFail) {
  TempDir dir;
  for (int i = 0; i < 7; ++i)
    write_file(dir / ("c" + std::to_string(i) + ".toml"), "import = ['c" + std::to_string(i + 1) + ".toml']\n");
  auto run = migrate({dir / "c0.toml"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.ends_with(": Exceeded maximum configuration import depth\n")) << run.err;
  write_file(dir / "y0.yml", "import: [y1.yml]\n");
  for (int i = 1; i < 7; ++i)
    write_file(dir / ("y" + std::to_string(i) + ".yml"), "import: [y" + std::to_string(i + 1) + ".yml]\n");
  auto yaml = migrate({dir / "y0.yml"});
  EXPECT_TRUE(yaml.err.ends_with(": import error: Exceeded maximum configuration import depth\n")) << yaml.err;
}

TEST(Migrate, WithoutAnyConfigurationFile) {
  TempDir dir;
  tivask::testing::ScopedEnv xdg("XDG_CONFIG_HOME", dir.path().string());
  auto run = migrate({});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "No configuration file found\n");
  fs::create_directories(dir / "tivask");
  write_file(dir / "tivask/tivask.yml", "shell: bash\n");
  auto found = migrate({});
  EXPECT_EQ(found.status, 0) << found.err;
  EXPECT_TRUE(fs::exists(dir / "tivask/tivask.toml"));
}

}  // namespace
}  // namespace tivask::config
