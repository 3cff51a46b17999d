#include "tivask_settings/keybind_lines.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask::settings {
namespace {

TEST(KeybindLines, ParsesBindingsInFileOrder) {
  const auto bindings = parse_keybind_lines(
      "  KeyBind = ctrl-t : copy \r\n"
      "theme=Nord\n"
      "keybind=ctrl-shift-p:workspace::ToggleCommandPalette\n"
      "keybind=no colon here\n"
      "keybind= :empty keystroke\n"
      "keybind=alt-x:\n"
      "keybinding=ctrl-q:quit\n");
  const std::vector<KeybindLine> expected = {{"ctrl-t", "copy"}, {"ctrl-shift-p", "workspace::ToggleCommandPalette"}};
  EXPECT_EQ(bindings, expected);
}

TEST(KeybindLines, RewriteMovesBindingsToTheEndAndKeepsOtherLines) {
  const std::string out = rewrite_keybind_text("keybind=a:b\ntheme=Nord\nKEYBIND=c:d\nfree\r\n", {{"ctrl-t", "copy"}});
  EXPECT_EQ(out, "theme=Nord\nfree\nkeybind=ctrl-t:copy\n");
}

TEST(KeybindLines, SaveRoundTripsAndRefusesBindingsThatCannotBeStored) {
  testing::TempDir tmp;
  const auto file = tmp / "mirvol_settings.txt";
  testing::write_file(file, "keybind=old:x\ntheme=Nord\n");
  const std::vector<KeybindLine> bindings = {{"ctrl-t", "copy"}, {"alt-1", "pane::Focus::First"}};
  ASSERT_TRUE(save_keybind_lines(bindings, file));
  EXPECT_EQ(load_keybind_lines(file), bindings);
  EXPECT_EQ(testing::read_file(file), "theme=Nord\nkeybind=ctrl-t:copy\nkeybind=alt-1:pane::Focus::First\n");

  const std::vector<KeybindLine> bad = {{"", "copy"}, {"ctrl-t", ""}, {"a:b", "copy"}, {"ctrl-t", "copy\nshell=evil"},
                                        {" ctrl-t", "copy"}};
  for (const auto& binding : bad) {
    auto status = save_keybind_lines({binding}, file);
    ASSERT_FALSE(status) << binding.keystroke << " " << binding.action;
    EXPECT_EQ(status.error().kind, ErrorKind::invalid_input);
  }
  EXPECT_EQ(load_keybind_lines(file), bindings);
  EXPECT_TRUE(load_keybind_lines(tmp / "missing.txt").empty());
}

}  // namespace
}  // namespace tivask::settings
