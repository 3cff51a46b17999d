#include "tivask_config/config_loader.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"
#include "tivask_config/general_sections.h"
#include "tivask_config/log_capture_for_tests.h"

namespace tivask::config {
namespace {

using tivask::testing::TempDir;
using tivask::testing::write_file;
namespace fs = std::filesystem;

Result<toml::table> whole_tree(const toml::table& value) { return value; }

LoadResult<LoadedConfig<toml::table>> load(const fs::path& path, ConfigFormat format = ConfigFormat::Toml) {
  return load_config_file<toml::table>(ConfigFile{path, true, format}, whole_tree);
}

std::optional<std::int64_t> font_size(const toml::table& t) { return t["font"]["size"].value<std::int64_t>(); }

TEST(ConfigLoader, LaterImportsOverrideEarlierOnesAndTheFileOverridesBoth) {
  TempDir dir;
  write_file(dir / "a.toml", "[font]\nsize = 1\nx = 'a'\n");
  write_file(dir / "b.toml", "[font]\nsize = 2\ny = 'b'\n");
  write_file(dir / "main.toml", "import = ['a.toml', 'b.toml']\n");
  auto loaded = load(dir / "main.toml");
  ASSERT_TRUE(loaded) << loaded.error().text();
  EXPECT_EQ(font_size(loaded->config), 2);
  EXPECT_EQ(loaded->config["font"]["x"].value<std::string>(), "a");
  EXPECT_EQ(loaded->config_paths, (std::vector<fs::path>{dir / "main.toml", dir / "a.toml", dir / "b.toml"}));

  write_file(dir / "main.toml", "import = ['a.toml', 'b.toml']\n[font]\nsize = 3\n");
  EXPECT_EQ(font_size(load(dir / "main.toml")->config), 3);
}

TEST(ConfigLoader, GeneralImportIsUsedOnlyWithoutTopLevelImport) {
  TempDir dir;
  write_file(dir / "a.toml", "a = 1\n");
  write_file(dir / "b.toml", "b = 1\n");
  write_file(dir / "main.toml", "[general]\nimport = ['b.toml']\n");
  EXPECT_TRUE(load(dir / "main.toml")->config.contains("b"));
  write_file(dir / "main.toml", "import = ['a.toml']\n[general]\nimport = ['b.toml']\n");
  auto both = load(dir / "main.toml");
  EXPECT_TRUE(both->config.contains("a"));
  EXPECT_FALSE(both->config.contains("b"));
}

TEST(ConfigLoader, ImportDepthIsLimitedToFiveLevels) {
  TempDir dir;
  for (int i = 0; i < 7; ++i)
    write_file(dir / ("c" + std::to_string(i) + ".toml"),
               "import = ['c" + std::to_string(i + 1) + ".toml']\nlevel" + std::to_string(i) + " = true\n");
  testing::LogCapture capture;
  auto loaded = load(dir / "c0.toml");
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->config.contains("level5"));
  EXPECT_FALSE(loaded->config.contains("level6"));
  auto messages = capture.messages();
  EXPECT_NE(std::find(messages.begin(), messages.end(), "Exceeded maximum configuration import depth"), messages.end());
}

TEST(ConfigLoader, ImportProblemsAreLoggedAndSkipped) {
  TempDir dir;
  write_file(dir / "bad.toml", "= broken");
  write_file(dir / "main.toml", "import = ['missing.toml', 'bad.toml', 7]\nkept = true\n");
  testing::LogCapture capture;
  auto loaded = load(dir / "main.toml");
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->config.contains("kept"));
  auto records = capture.take();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].level, LogLevel::info);
  EXPECT_EQ(records[0].message, "Config import not found:\n  \"" + (dir / "missing.toml").string() + "\"");
  EXPECT_EQ(records[1].level, LogLevel::error);
  EXPECT_TRUE(records[1].message.starts_with("Unable to import config \"" + (dir / "bad.toml").string() +
                                             "\": Config error: TOML parse error"))
      << records[1].message;
  EXPECT_EQ(records[2].message, "Invalid import element type: expected path string");

  write_file(dir / "main.toml", "import = 'a.toml'\n");
  testing::LogCapture capture2;
  EXPECT_TRUE(load(dir / "main.toml"));
  EXPECT_EQ(capture2.messages(), std::vector<std::string>{"Invalid import type: expected a sequence"});
}

TEST(ConfigLoader, MissingRootIsLoggedAndReturned) {
  TempDir dir;
  testing::LogCapture capture;
  auto loaded = load(dir / "mirvol.toml");
  ASSERT_FALSE(loaded);
  EXPECT_TRUE(loaded.error().is_not_found());
  EXPECT_EQ(capture.messages(),
            std::vector<std::string>{"Unable to load config \"" + (dir / "mirvol.toml").string() + "\": File not found"});
  write_file(dir / "mirvol.toml", "a = [");
  auto broken = load(dir / "mirvol.toml");
  ASSERT_FALSE(broken);
  EXPECT_TRUE(broken.error().text().starts_with("Config error: TOML parse error at line 1"));
}

TEST(ConfigLoader, YamlFilesConvertAndByteOrderMarksAreDropped) {
  TempDir dir;
  write_file(dir / "empty.yml", "  \n");
  write_file(dir / "null.yml", "font: ~\n");
  write_file(dir / "bom.toml", "\xEF\xBB\xBF[font]\nsize = 9\n");
  write_file(dir / "main.yaml", "import: [bom.toml]\nfont:\n  x: 1\n");
  testing::LogCapture capture;
  EXPECT_TRUE(load(dir / "empty.yml")->config.empty());
  EXPECT_TRUE(capture.take().empty());  // blank YAML: no deprecation warning
  EXPECT_TRUE(load(dir / "null.yml")->config.empty());
  EXPECT_EQ(font_size(load(dir / "bom.toml")->config), 9);
  auto yaml = load(dir / "main.yaml");
  ASSERT_TRUE(yaml);
  EXPECT_EQ(font_size(yaml->config), 9);
  EXPECT_EQ(yaml->config["font"]["x"].value<std::int64_t>(), 1);
}

TEST(ConfigLoader, NormalizeImportResolvesHomeAndRelativePaths) {
  tivask::testing::ScopedEnv home("HOME", "/home/u");
  struct Case {
    std::string_view text;
    fs::path expected;
  } cases[] = {
      {"~/x.toml", "/home/u/x.toml"}, {"~\\x.toml", "/home/u/x.toml"}, {"x.toml", "/cfg/x.toml"},
      {"/abs/x.toml", "/abs/x.toml"}, {"~user/x.toml", "/cfg/~user/x.toml"},
  };
  for (const auto& c : cases) EXPECT_EQ(normalize_import("/cfg/main.toml", c.text), c.expected) << c.text;
}

TEST(ConfigLoader, SectionReportsOfATomlLoadGoToTheLog) {
  TempDir dir;
  write_file(dir / "mirvol.toml", "[scrolling]\nhistory = 100001\n");
  testing::LogCapture capture;
  auto loaded = load_config_file<ScrollingSection>(ConfigFile{dir / "mirvol.toml", false, ConfigFormat::Toml},
                                                   [](const toml::table& t) { return read_scrolling_section(*t.get("scrolling")); });
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->config.history, 10000u);
  EXPECT_EQ(capture.messages(), std::vector<std::string>{
                                    "Config error: history: exceeded maximum scrolling history (100001/100000)"});
}

class FakeRunner : public LuaConfigRunner {
 public:
  std::expected<LuaScriptValue, LuauConfigError> run(const fs::path& path, std::string_view source) override {
    seen_source = std::string(source);
    LuaScriptValue out;
    out.value = toml::parse("[scrolling]\nhistory = 5\nfoo = 1\n");
    out.strict = strict;
    out.modules = {path.parent_path() / "theme.lua", path.parent_path() / "theme.lua"};
    return out;
  }
  bool strict = true;
  std::string seen_source;
};

TEST(ConfigLoader, LuaScriptsGoThroughTheRunnerAndTheResultCheck) {
  TempDir dir;
  write_file(dir / "mirvol.lua", "\xEF\xBB\xBFreturn {}");
  auto read = [](const toml::table& t) { return read_scrolling_section(*t.get("scrolling")); };
  FakeRunner runner;
  ConfigFile file{dir / "mirvol.lua", true, ConfigFormat::Luau};
  testing::LogCapture capture;
  auto strict = load_config_file<ScrollingSection>(file, read, runner);
  ASSERT_FALSE(strict);
  EXPECT_EQ(runner.seen_source, "return {}");
  EXPECT_EQ(strict.error().text(), "Luau config error: Unused config key: foo");
  runner.strict = false;
  auto lenient = load_config_file<ScrollingSection>(file, read, runner);
  ASSERT_TRUE(lenient);
  EXPECT_EQ(lenient->config.history, 5u);
  EXPECT_EQ(lenient->config_paths, (std::vector<fs::path>{fs::canonical(dir / "mirvol.lua"), dir / "theme.lua"}));

  auto unavailable = load_config_file<ScrollingSection>(file, read);
  ASSERT_FALSE(unavailable);
  EXPECT_EQ(unavailable.error().text(), "Luau config error: Lua configuration is not available yet");
}

TEST(ConfigLoader, LuaSourceLimitAndRegularFileRule) {
  TempDir dir;
  write_file(dir / "ok.lua", std::string(kLuaSourceLimit, '-'));
  write_file(dir / "big.lua", std::string(kLuaSourceLimit + 1, '-'));
  fs::create_symlink(dir / "ok.lua", dir / "link.lua");
  EXPECT_TRUE(read_config_source(dir / "ok.lua", kLuaSourceLimit));
  EXPECT_EQ(read_config_source(dir / "big.lua", kLuaSourceLimit).error().what(),
            "configuration source exceeds 1048576 bytes");
  EXPECT_EQ(read_config_source(dir / "link.lua", kLuaSourceLimit).error().what(),
            "configuration source must be a regular file");
  EXPECT_EQ(read_config_source(dir.path(), kLuaSourceLimit).error().what(),
            "configuration source must be a regular file");
}

}  // namespace
}  // namespace tivask::config
