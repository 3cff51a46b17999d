#include "tivask_app/input/keybind_overrides.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask::input {
namespace {

TEST(PersistKeybindingOverrides, KeepsOtherLinesAndDropsEveryOldKeybind) {
  testing::TempDir dir;
  const auto file = dir / "mirvol_settings.txt";
  testing::write_file(file, "font_size=14\r\nKEYBIND = ctrl+q:Quit\nlanguage=en\n");
  const std::vector<KeybindOverride> list = {{"ctrl+shift+t", "CreateNewTab"}, {"ctrl+alt+x", "unbound"}};
  const auto saved = persist_keybinding_overrides(file, list);
  EXPECT_FALSE(saved.save_error);
  EXPECT_EQ(saved.overrides, list);
  EXPECT_EQ(testing::read_file(file),
            "font_size=14\nlanguage=en\nkeybind=ctrl+shift+t:CreateNewTab\nkeybind=ctrl+alt+x:unbound\n");

  EXPECT_TRUE(persist_keybinding_overrides(file, {}).overrides.empty());
  EXPECT_EQ(testing::read_file(file), "font_size=14\nlanguage=en\n");
}

TEST(PersistKeybindingOverrides, AFailedSaveReloadsTheUnchangedFile) {
  testing::TempDir dir;
  const auto file = dir / "mirvol_settings.txt";
  testing::write_file(file, "keybind=ctrl+q:Quit\n");
  // A line break would split the line: such an override cannot be stored.
  const auto result = persist_keybinding_overrides(file, {{"ctrl+w", "Close\nTab"}});
  ASSERT_TRUE(result.save_error);
  EXPECT_EQ(result.overrides, (std::vector<KeybindOverride>{{"ctrl+q", "Quit"}}));
  EXPECT_EQ(testing::read_file(file), "keybind=ctrl+q:Quit\n");
}

}  // namespace
}  // namespace tivask::input
