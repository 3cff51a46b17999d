#include "tivask_config/config_template.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>

#include <lua.hpp>

#include "testing/test_support.h"

namespace tivask::config {
namespace {

using tivask::testing::read_file;
using tivask::testing::TempDir;
using tivask::testing::write_file;
namespace fs = std::filesystem;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t pos; (pos = text.find("\r\n", start)) != std::string::npos; start = pos + 2)
    out.push_back(text.substr(start, pos - start));
  EXPECT_EQ(start, text.size()) << "text must end with CR LF";
  return out;
}

TEST(ConfigTemplate, TextsHaveTheirFixedShape) {
  struct Case {
    TemplateLanguage language;
    std::size_t bytes;
  } cases[] = {{TemplateLanguage::English, 3774}, {TemplateLanguage::Chinese, 3735}};
  for (const auto& c : cases) {
    std::string text = config_template_text(c.language);
    EXPECT_EQ(text.size(), c.bytes);
    auto lines = lines_of(text);
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[0], "local mirvol = require 'mirvol'");
    EXPECT_EQ(lines[100], "return config");
    for (std::size_t i : {2, 5, 10, 17, 25, 31, 36, 41, 46, 51, 57, 62, 65, 89, 99}) EXPECT_EQ(lines[i], "") << i + 1;
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF"));
  }
  auto en = lines_of(config_template_text(TemplateLanguage::English));
  auto zh = lines_of(config_template_text(TemplateLanguage::Chinese));
  int differing = 0;
  for (std::size_t i = 0; i < en.size(); ++i) differing += en[i] != zh[i];
  EXPECT_EQ(differing, 19);
}

TEST(ConfigTemplate, TextsAreValidLua) {
  for (auto language : {TemplateLanguage::English, TemplateLanguage::Chinese}) {
    std::string text = config_template_text(language);
    lua_State* L = luaL_newstate();
    int status = luaL_loadbufferx(L, text.data(), text.size(), "template", "t");
    EXPECT_EQ(status, LUA_OK) << lua_tostring(L, -1);
    lua_close(L);
  }
}

TEST(ConfigTemplate, WritesANewFileInMissingFolders) {
  TempDir dir;
  fs::path target = dir / "a/b/mirvol.luau";
  auto outcome = write_config_template(target, TemplateLanguage::English, false);
  ASSERT_TRUE(outcome) << outcome.error().what();
  const auto& written = std::get<TemplateWritten>(*outcome);
  EXPECT_TRUE(written.created);
  EXPECT_FALSE(written.backup);
  EXPECT_EQ(read_file(target), config_template_text(TemplateLanguage::English));
  EXPECT_EQ(describe_template_outcome(*outcome), "Wrote Luau configuration: " + target.string());
  EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator{}), 1);
}

TEST(ConfigTemplate, RefusesAnExistingFileUnlessToldToReplaceIt) {
  TempDir dir;
  fs::path target = dir / "mirvol.luau";
  write_file(target, "old");
  auto refused = write_config_template(target, TemplateLanguage::Chinese, false);
  ASSERT_TRUE(std::holds_alternative<TemplateAlreadyExists>(*refused));
  EXPECT_EQ(describe_template_outcome(*refused),
            "configuration already exists at " + target.string() + "; use --force to back it up and replace it");
  EXPECT_EQ(read_file(target), "old");

  auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::system_clock::now().time_since_epoch()).count();
  auto replaced = write_config_template(target, TemplateLanguage::Chinese, true);
  ASSERT_TRUE(replaced);
  const auto& written = std::get<TemplateWritten>(*replaced);
  EXPECT_FALSE(written.created);
  ASSERT_TRUE(written.backup);
  std::string name = written.backup->filename().string();
  ASSERT_TRUE(name.starts_with("mirvol.luau.bak-")) << name;
  EXPECT_GE(std::stoll(name.substr(16)), before);
  EXPECT_EQ(read_file(*written.backup), "old");
  EXPECT_EQ(read_file(target), config_template_text(TemplateLanguage::Chinese));
}

TEST(ConfigTemplate, BackupNamesCountUpAndGiveUpAfterAThousand) {
  TempDir dir;
  fs::path target = dir / "config";
  write_file(target, "x");
  auto first = back_up_config_file(target, 1700000000000);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->filename(), "config.luau.bak-1700000000000");
  auto second = back_up_config_file(target, 1700000000000);
  EXPECT_EQ(second->filename(), "config.luau.bak-1700000000000-1");
  for (int n = 2; n < 1000; ++n) write_file(dir / ("config.luau.bak-1700000000000-" + std::to_string(n)), "");
  auto exhausted = back_up_config_file(target, 1700000000000);
  ASSERT_FALSE(exhausted);
  EXPECT_EQ(exhausted.error().what(), "unable to allocate a unique configuration backup name");
  EXPECT_EQ(read_file(*first), "x");

  write_file(dir / "config.lua", "y");
  EXPECT_EQ(back_up_config_file(dir / "config.lua", 5)->filename(), "config.lua.bak-5");
}

}  // namespace
}  // namespace tivask::config
