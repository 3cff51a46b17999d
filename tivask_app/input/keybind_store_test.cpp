#include "tivask_app/input/keybind_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "base/lock_file.h"
#include "testing/test_support.h"

namespace tivask::input {
namespace {

TEST(KeybindLines, ParseTrimsAndSkipsMalformedLines) {
  const std::string text =
      "theme=dark\n"
      "keybind=ctrl+x:\n"
      "keybind=:Copy\n"
      "keybind = ctrl+x : Copy\r\n"
      "KEYBIND=a:b:c\n"
      "keybind ctrl+y:Paste\n"
      "keybinding=ctrl+z:Paste\n";
  EXPECT_EQ(parse_keybind_lines(text), (std::vector<KeybindOverride>{{"ctrl+x", "Copy"}, {"a", "b:c"}}));
}

TEST(KeybindLines, ReplaceKeepsOtherLinesAndDropsEveryOldKeybind) {
  const std::string text = "font_size=14\r\nKEYBIND = ctrl+q:Quit\nno equals sign\nkeybind=ctrl+w:CloseTab\nlanguage=en";
  const std::vector<KeybindOverride> list = {{"ctrl+shift+t", "CreateNewTab"}, {"ctrl+alt+x", "unbound"}};
  EXPECT_EQ(replace_keybind_lines(text, list),
            "font_size=14\nno equals sign\nlanguage=en\nkeybind=ctrl+shift+t:CreateNewTab\nkeybind=ctrl+alt+x:unbound\n");
  EXPECT_EQ(replace_keybind_lines(text, {}), "font_size=14\nno equals sign\nlanguage=en\n");
}

TEST(KeybindStore, SavesUnderTheLockAndReadsBack) {
  testing::TempDir dir;
  const auto file = dir / "conf" / "mirvol_settings.txt";
  EXPECT_TRUE(load_keybind_lines(file).empty());

  auto first = persist_keybinding_overrides(file, {{" ctrl+shift+t ", "CreateNewTab"}, {"ctrl+x", ""}});
  EXPECT_FALSE(first.save_error);
  EXPECT_EQ(first.overrides, (std::vector<KeybindOverride>{{"ctrl+shift+t", "CreateNewTab"}}));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  testing::write_file(file, "theme=dark\nkeybind=ctrl+q:Quit\n");
  {
    auto held = acquire_lock_file(file).value();
    ASSERT_TRUE(std::holds_alternative<LockFile>(held));
    auto blocked = persist_keybinding_overrides(file, {});
    ASSERT_TRUE(blocked.save_error);
    EXPECT_EQ(blocked.save_error->code, "settings_locked");
    EXPECT_EQ(blocked.overrides, (std::vector<KeybindOverride>{{"ctrl+q", "Quit"}}));
  }
  EXPECT_FALSE(persist_keybinding_overrides(file, {}).save_error);
  EXPECT_EQ(testing::read_file(file), "theme=dark\n");
}

}  // namespace
}  // namespace tivask::input
