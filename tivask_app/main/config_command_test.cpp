#include "tivask_app/main/config_command.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask::app {
namespace {

using tivask::testing::ScopedEnv;
using tivask::testing::TempDir;

struct Output {
  int status = 0;
  std::string out, err;
};

std::string drain(std::FILE* f) {
  std::rewind(f);
  std::string text;
  char buffer[1024];
  while (auto n = std::fread(buffer, 1, sizeof buffer, f)) text.append(buffer, n);
  std::fclose(f);
  return text;
}

Output run(ConfigOptions options, const ConfigServices& services) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  Output o;
  o.status = run_config_command(std::move(options), services, out, err);
  o.out = drain(out);
  o.err = drain(err);
  return o;
}

TEST(ConfigCommand, ClassifiesByExtension) {
  struct Case {
    std::string path;
    std::optional<config::ConfigFormat> kind;
  };
  for (const auto& c : std::vector<Case>{{"a/mirvol.luau", config::ConfigFormat::Luau},
                                         {"mirvol.LUA", config::ConfigFormat::Luau},
                                         {"x.toml", config::ConfigFormat::Toml},
                                         {"x.Yml", config::ConfigFormat::Yaml},
                                         {"x.yaml", config::ConfigFormat::Yaml},
                                         {".luau", std::nullopt},
                                         {"mirvol", std::nullopt},
                                         {"mirvol.", std::nullopt},
                                         {"x.json", std::nullopt},
                                         {"x.\xff", std::nullopt}}) {
    auto r = classify_config_path(c.path, true);
    if (c.kind) {
      ASSERT_TRUE(r) << c.path;
      EXPECT_EQ(r->format, *c.kind);
      EXPECT_TRUE(r->explicit_path);
    } else {
      ASSERT_FALSE(r) << c.path;
      EXPECT_EQ(r.error().message,
                "unsupported configuration extension for " + c.path + " (expected .luau, .lua, .toml, .yml, or .yaml)");
    }
  }
}

TEST(ConfigCommand, TemplateLanguageFollowsTheChoiceOrTheLocale) {
  struct Case {
    CommentLanguage choice;
    std::optional<std::string> locale;
    TemplateLanguage expected;
  };
  for (const auto& c : std::vector<Case>{{CommentLanguage::zh_cn, "en_US", TemplateLanguage::Chinese},
                                         {CommentLanguage::en_us, "zh_CN", TemplateLanguage::English},
                                         {CommentLanguage::system, "zh-HK", TemplateLanguage::Chinese},
                                         {CommentLanguage::system, "zh-Hant-TW", TemplateLanguage::Chinese},
                                         {CommentLanguage::system, "zh_CN.UTF-8", TemplateLanguage::Chinese},
                                         {CommentLanguage::system, "ja-JP", TemplateLanguage::English},
                                         {CommentLanguage::system, std::nullopt, TemplateLanguage::English}}) {
    EXPECT_EQ(template_language_for(c.choice, c.locale), c.expected) << c.locale.value_or("-");
  }
}

TEST(ConfigCommand, CheckReportsTheFileAndItsModules) {
  ConfigServices services;
  services.find_config_file = [](const std::optional<std::filesystem::path>& explicit_path)
      -> Result<std::optional<config::ConfigFile>> { return classify_config_path(*explicit_path, true); };
  services.apply_config_file = [](const config::ConfigFile& c) -> Result<std::vector<std::filesystem::path>> {
    if (c.path == "broken.toml") return fail(Error::other("Config error: history: bad"));
    return std::vector<std::filesystem::path>{c.path, "a.toml", "b.toml"};
  };
  auto valid = run(ConfigOptions{ConfigCheckOptions{"main.toml"}}, services);
  EXPECT_EQ(valid.status, 0);
  EXPECT_EQ(valid.out, "Configuration is valid: main.toml\n  module: a.toml\n  module: b.toml\n");
  auto broken = run(ConfigOptions{ConfigCheckOptions{"broken.toml"}}, services);
  EXPECT_EQ(broken.status, 1);
  EXPECT_EQ(broken.err, "broken.toml: Config error: history: bad\n");
  auto unsupported = run(ConfigOptions{ConfigCheckOptions{"x.json"}}, services);
  EXPECT_EQ(unsupported.err,
            "Configuration discovery failed: unsupported configuration extension for x.json (expected .luau, .lua, "
            ".toml, .yml, or .yaml)\n");
  services.find_config_file = [](const auto&) -> Result<std::optional<config::ConfigFile>> { return std::nullopt; };
  auto none = run(ConfigOptions{ConfigCheckOptions{}}, services);
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "No Tivask configuration file was found.\n");
}

TEST(ConfigCommand, InitWritesToTheDefaultPathAndReportsTheBackup) {
  TempDir dir;
  ScopedEnv config_dir("MIRVOL_CONFIG_DIR", dir.path().string());
  std::filesystem::path written_to;
  TemplateLanguage language = TemplateLanguage::Chinese;
  ConfigServices services;
  services.write_config_template = [&](const std::filesystem::path& target, TemplateLanguage lang,
                                       bool force) -> Result<TemplateWritten> {
    written_to = target;
    language = lang;
    if (!force) return TemplateWritten{target, std::nullopt};
    return TemplateWritten{target, std::filesystem::path(target.string() + ".bak-1700000000000")};
  };
  services.system_locale_name = [] { return std::optional<std::string>("ja_JP.UTF-8"); };
  auto fresh = run(ConfigOptions{ConfigInitOptions{}}, services);
  EXPECT_EQ(fresh.status, 0);
  EXPECT_EQ(written_to, dir / "mirvol.luau");
  EXPECT_EQ(language, TemplateLanguage::English);
  EXPECT_EQ(fresh.out, "Wrote Luau configuration: " + (dir / "mirvol.luau").string() + "\n");
  auto forced = run(ConfigOptions{ConfigInitOptions{"x.LUA", CommentLanguage::zh_cn, true}}, services);
  EXPECT_EQ(forced.out, "Wrote Luau configuration: x.LUA\nBacked up previous configuration: x.LUA.bak-1700000000000\n");
  EXPECT_EQ(language, TemplateLanguage::Chinese);
}

TEST(ConfigCommand, InitRefusesNonLuauTargetsAndReportsWriteFailures) {
  ConfigServices services;
  services.write_config_template = [](const std::filesystem::path& target, TemplateLanguage,
                                      bool) -> Result<TemplateWritten> {
    return fail(Error::other("configuration already exists at " + target.string() +
                             "; use --force to back it up and replace it"));
  };
  for (const std::string path : {"mirvol.toml", ".luau"}) {
    auto r = run(ConfigOptions{ConfigInitOptions{path}}, services);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Luau configuration path must end in .luau (or legacy .lua): " + path + "\n");
  }
  auto exists = run(ConfigOptions{ConfigInitOptions{"m.luau"}}, services);
  EXPECT_EQ(exists.status, 1);
  EXPECT_EQ(exists.err,
            "Unable to write Luau configuration: configuration already exists at m.luau; use --force to back it up "
            "and replace it\n");
}

TEST(ConfigCommand, MissingServicesAnswerNotAvailable) {
  auto r = run(ConfigOptions{ConfigCheckOptions{}}, ConfigServices{});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "mirvol config: configuration checking is not available yet\n");
}

}  // namespace
}  // namespace tivask::app
