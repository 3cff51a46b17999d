#include "tivask_config/binding_values.h"

#include <gtest/gtest.h>


namespace tivask::config {
namespace {

TEST(BindingValues, ModifierAndModeTexts) {
  toml::table t = toml::parse("a = 'None'\nb = 'Option|Command'\nc = 'AppCursor|~AppKeypad|Search'\nd = 'vi|~nope'");
  EXPECT_EQ(read_modifiers(*t.get("a"))->bits, 0u);
  EXPECT_EQ(read_modifiers(*t.get("b"))->bits, kAlt | kSuper);
  EXPECT_EQ(*read_binding_mode(*t.get("c")), (ModeWrapper{kAppCursor | kSearch, kAppKeypad}));
  EXPECT_EQ(read_binding_mode(*t.get("d")).error().what(), "unknown mode \"~nope\"");
}

}  // namespace
}  // namespace tivask::config
