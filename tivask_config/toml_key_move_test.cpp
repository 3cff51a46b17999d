#include "tivask_config/toml_key_move.h"

#include <gtest/gtest.h>

namespace tivask::config {
namespace {

TEST(TomlKeyMove, MovesKeysWithTheirCommentsIntoSections) {
  struct Case {
    std::string_view text;
    KeyMove move;
    std::string_view expected;
  } cases[] = {
      // Absent section: created at the end.
      {"# reload\nlive_config_reload = true\n\n[font]\nsize = 1\n",
       {"live_config_reload", "general", "live_config_reload"},
       "[font]\nsize = 1\n\n[general]\n# reload\nlive_config_reload = true\n"},
      // Explicit section header: after its keys, renamed, multi-line value kept.
      {"key_bindings = [\n  { key = 'A' }, # first\n]\n[keyboard]\nx = 1\n", {"key_bindings", "keyboard", "bindings"},
       "[keyboard]\nx = 1\nbindings = [\n  { key = 'A' }, # first\n]\n"},
      // Quoted key, CRLF line ends.
      {"\"shell\" = 'bash'\r\n[terminal]\r\nosc52 = 'disabled'\r\n", {"shell", "terminal", "shell"},
       "[terminal]\r\nosc52 = 'disabled'\r\nshell = 'bash'\r\n"},
      // Key defined by headers: headers renamed in place.
      {"[[mouse_bindings]]\nmouse = 'Middle'\n[[mouse_bindings]]\nmouse = 'Right'\n",
       {"mouse_bindings", "mouse", "bindings"}, "[[mouse.bindings]]\nmouse = 'Middle'\n[[mouse.bindings]]\nmouse = 'Right'\n"},
      // Section only implied by a sub-table header: a [section] header is added.
      {"draw_bold_text_with_bright_colors = true\n[colors.primary]\nforeground = '#ffffff'\n",
       {"draw_bold_text_with_bright_colors", "colors", "draw_bold_text_with_bright_colors"},
       "[colors.primary]\nforeground = '#ffffff'\n\n[colors]\ndraw_bold_text_with_bright_colors = true\n"},
      // Nothing to move.
      {"a = 1\n", {"shell", "terminal", "shell"}, "a = 1\n"},
  };
  for (const auto& c : cases) {
    auto moved = move_toml_key(c.text, c.move);
    ASSERT_TRUE(moved) << c.text << "\n" << moved.error();
    EXPECT_EQ(*moved, c.expected) << c.text;
  }
}

TEST(TomlKeyMove, RefusesMovesThatCannotBeMade) {
  struct Case {
    std::string_view text, error;
  } cases[] = {
      {"draw_bold_text_with_bright_colors = true\ncolors = 5\n",
       "cannot move `draw_bold_text_with_bright_colors` to `colors.draw_bold_text_with_bright_colors`: `colors` is not "
       "a table"},
      {"shell = 'a'\n[terminal]\nshell = 'b'\n", "cannot move `shell` to `terminal.shell`: `terminal.shell` is already set"},
      {"shell = 'a'\nterminal = { osc52 = 'disabled' }\n",
       "cannot move `shell` to `terminal.shell`: `terminal` is an inline table"},
      {"a = [", "TOML parsing error: "},
  };
  for (const auto& c : cases) {
    auto moved = move_toml_key(c.text, {"shell", "terminal", "shell"});
    if (c.text.starts_with("draw")) moved = move_toml_key(c.text, {"draw_bold_text_with_bright_colors", "colors", "draw_bold_text_with_bright_colors"});
    ASSERT_FALSE(moved) << c.text;
    EXPECT_TRUE(moved.error().starts_with(c.error)) << moved.error();
  }
}

}  // namespace
}  // namespace tivask::config
