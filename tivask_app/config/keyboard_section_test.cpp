#include "tivask_app/config/keyboard_section.h"

#include <gtest/gtest.h>

#include "tivask_app/config/default_bindings.h"
#include "tivask_app/config/toml_test_value.h"

namespace tivask::config {
namespace {

using testing::TomlValue;

TEST(KeyboardSection, MergesBindingsAndReportsTheRest) {
  ConfigIssues issues;
  auto bindings = read_keyboard_section(
      *TomlValue(R"({ zeta = 1, bindings = [{ key = "t", mods = "Control|Shift", action = "Quit" }], alpha = 2 })"),
      issues);
  ASSERT_TRUE(bindings);
  ASSERT_EQ(bindings->size(), 162u);
  EXPECT_EQ(bindings->front().action, BindingAction(PlainAction::quit));
  EXPECT_EQ(issues, (ConfigIssues{{ConfigIssue::Kind::unused_key, "alpha", "Unused config key: alpha"},
                                  {ConfigIssue::Kind::unused_key, "zeta", "Unused config key: zeta"}}));
}

TEST(KeyboardSection, BadBindingsKeepTheDefaults) {
  ConfigIssues issues;
  auto bindings = read_keyboard_section(*TomlValue("{ bindings = { key = \"a\" } }"), issues);
  ASSERT_TRUE(bindings);
  EXPECT_TRUE(std::equal(bindings->begin(), bindings->end(), default_key_bindings().begin()));
  EXPECT_EQ(issues, (ConfigIssues{{ConfigIssue::Kind::field_error, "bindings",
                                   "Config error: bindings: invalid type: map, expected a sequence"}}));
  EXPECT_EQ(read_keyboard_section(*TomlValue("5"), issues).error().message,
            "invalid type: integer `5`, expected a mapping");
}

}  // namespace
}  // namespace tivask::config
