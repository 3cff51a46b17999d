#include "tivask_app/config/config_table_reader.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask::config {
namespace {

namespace fs = std::filesystem;
using tivask::testing::ScopedEnv;
using tivask::testing::TempDir;
using tivask::testing::write_file;

TEST(ConfigTableReader, ImportsMergeUnderTheFileInTheirOrder) {
  TempDir dir;
  write_file(dir / "a.toml", "[font]\nsize = 10\n[colors.normal]\nred = \"#111111\"\ngreen = \"#222222\"\n");
  write_file(dir / "b.toml", "import = [\"c.toml\"]\n[font]\nsize = 11\nkeys = [1, 2]\n");
  write_file(dir / "c.toml", "[font]\nsize = 99\n");
  write_file(dir / "main.toml",
             "import = [\"b.toml\", 7, \"missing.toml\"]\n[general]\nimport = [\"a.toml\"]\n"
             "[colors.normal]\nred = \"#ff0000\"\n[font]\nkeys = [3]\n");
  ErrorSlot error;
  toml::table t = read_config_with_imports(dir / "main.toml", error, i18n::UiLanguage::en_us);
  EXPECT_FALSE(error);
  EXPECT_EQ(t["font"]["size"].value<std::int64_t>(), 11) << "b.toml comes after a.toml; c.toml is never read";
  EXPECT_EQ(t["font"]["keys"].as_array()->size(), 1u) << "arrays are replaced, not joined";
  EXPECT_EQ(t["colors"]["normal"]["red"].value<std::string>(), "#ff0000");
  EXPECT_EQ(t["colors"]["normal"]["green"].value<std::string>(), "#222222");
}

TEST(ConfigTableReader, FailuresLeaveAnEmptyTableAndTheFirstMessage) {
  TempDir dir;
  write_file(dir / "bad.toml", "a = 1\nb = 2\nc = = 3\n");
  write_file(dir / "utf.toml", "a = \"\xff\"\n");
  struct Case {
    fs::path path;
    i18n::UiLanguage language;
    std::string prefix;
  } cases[] = {
      {dir / "bad.toml", i18n::UiLanguage::en_us, "Failed to parse configuration " + (dir / "bad.toml").string() + ": "},
      {dir / "bad.toml", i18n::UiLanguage::zh_cn, "配置解析失败 " + (dir / "bad.toml").string() + ": "},
      {dir / "bad.toml", i18n::UiLanguage::ja_jp, "設定の解析に失敗しました " + (dir / "bad.toml").string() + ": "},
      {dir / "none.toml", i18n::UiLanguage::zh_tw, "無法讀取配置 " + (dir / "none.toml").string() + ": "},
      {dir / "utf.toml", i18n::UiLanguage::en_us, "Failed to read configuration " + (dir / "utf.toml").string() + ": "},
      {dir / "none.toml", i18n::UiLanguage::en_us, "Failed to read configuration " + (dir / "none.toml").string() + ": "},
  };
  for (const auto& c : cases) {
    ErrorSlot error;
    EXPECT_TRUE(read_config_with_imports(c.path, error, c.language).empty());
    ASSERT_TRUE(error) << c.path;
    EXPECT_TRUE(error->starts_with(c.prefix)) << *error;
    EXPECT_EQ(error->find('\n'), std::string::npos) << *error;
  }
  write_file(dir / "main.toml", "import = [\"bad.toml\"]\n[general]\nimport = \"bad.toml\"\n");
  ErrorSlot error = std::string("earlier");
  EXPECT_FALSE(read_config_with_imports(dir / "main.toml", error, i18n::UiLanguage::en_us).empty());
  EXPECT_EQ(error, "earlier");
}

TEST(ConfigTableReader, HomeRelativeImports) {
  TempDir dir;
  ScopedEnv home("HOME", (dir / "home").string());
  fs::create_directories(dir / "home" / "themes");
  write_file(dir / "home" / "themes" / "dark.toml", "x = 1\n");
  write_file(dir / "main.toml", "import = [\"~/themes/dark.toml\"]\n");
  ErrorSlot error;
  EXPECT_EQ(read_config_with_imports(dir / "main.toml", error, i18n::UiLanguage::en_us)["x"].value<int>(), 1);
}

}  // namespace
}  // namespace tivask::config
