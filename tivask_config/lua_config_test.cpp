#include "tivask_config/lua_config.h"

#include <gtest/gtest.h>

#include "tivask_config/general_sections.h"

namespace tivask::config {
namespace {

Result<ScrollingSection> read_root(const toml::table& root) {
  const toml::node* section = root.get("scrolling");
  for (const auto& [key, value] : root)
    if (key.str() != "scrolling") report_unused_config_key(kDeriveTarget, key.str());
  return section ? read_scrolling_section(*section) : ScrollingSection{};
}

TEST(LuaConfigResult, StrictnessDecidesWhetherUnknownKeysAreFatal) {
  toml::table value = toml::parse("foo = 1\n[scrolling]\nhistory = 7\nbar = 2\n");
  auto strict = check_config_result<ScrollingSection>(value, true, read_root);
  ASSERT_FALSE(strict);
  EXPECT_EQ(strict.error().kind, LuauConfigError::Kind::Diagnostics);
  EXPECT_EQ(strict.error().text(), "Unused config key: foo\nUnused config key: bar");
  EXPECT_TRUE(strict.error().debug_text().starts_with("Diagnostics([ConfigDiagnostic { kind: UnknownField"));

  auto lenient = check_config_result<ScrollingSection>(value, false, read_root);
  ASSERT_TRUE(lenient);
  EXPECT_EQ(lenient->first.history, 7u);
  EXPECT_EQ(lenient->second.size(), 2u);
  EXPECT_FALSE(lenient->second[0].error);
}

TEST(LuaConfigResult, FieldErrorsAreFatalEitherWay) {
  toml::table value = toml::parse("[scrolling]\nhistory = 'x'\n");
  for (bool strict : {true, false}) {
    auto checked = check_config_result<ScrollingSection>(value, strict, read_root);
    ASSERT_FALSE(checked);
    EXPECT_EQ(checked.error().text(), "Config error: history: invalid type: string \"x\", expected u32");
  }
}

TEST(LuaConfigResult, ReadFailuresAndTheStandIn) {
  auto failing = [](const toml::table&) -> Result<int> { return fail(Error::other("bad root")); };
  auto checked = check_config_result<int>(toml::table{}, true, failing);
  EXPECT_EQ(checked.error().kind, LuauConfigError::Kind::Message);
  EXPECT_EQ(checked.error().debug_text(), "Message(\"bad root\")");
  auto run = unavailable_lua_config_runner().run("/x/mirvol.lua", "return {}");
  ASSERT_FALSE(run);
  EXPECT_EQ(run.error().text(), "Lua configuration is not available yet");
}

}  // namespace
}  // namespace tivask::config
