// The small vocabularies of a binding entry: modifiers, modes, mouse buttons,
// member names and action names.
#include <gtest/gtest.h>

#include "tivask_app/config/binding.h"
#include "tivask_app/config/toml_test_value.h"

namespace tivask::config {
namespace {

using testing::TomlValue;

template <class T>
std::string error_of(const Result<T>& result) {
  return result ? "ok" : result.error().message;
}

TEST(Mods, ReadsWordsAndReportsTheFirstBadPiece) {
  const struct {
    const char* toml;
    std::uint8_t bits;
  } good[] = {
      {R"("Control|Shift")", ModifierSet::control | ModifierSet::shift},
      {R"("control | shift")", ModifierSet::control | ModifierSet::shift},
      {R"("SHIFT|Control")", ModifierSet::control | ModifierSet::shift},
      {R"("Command")", ModifierSet::super_key},
      {R"("Option")", ModifierSet::alt},
      {R"("None")", 0},
      {R"("None|Alt|Alt")", ModifierSet::alt},
      {R"("Option|Command")", ModifierSet::alt | ModifierSet::super_key},
  };
  for (const auto& c : good) {
    auto mods = read_mods(*TomlValue(c.toml));
    ASSERT_TRUE(mods) << c.toml;
    EXPECT_EQ(mods->bits, c.bits) << c.toml;
  }
  const std::string expected = ", expected None or a subset of Shift|Control|Super|Command|Alt|Option";
  const struct {
    const char* toml;
    std::string error;
  } bad[] = {
      {R"("")", "invalid value: string \"\"" + expected},
      {R"("Shift|")", "invalid value: string \"\"" + expected},
      {R"("Shift||Alt")", "invalid value: string \"\"" + expected},
      {R"("Shift| Ctrl")", "invalid value: string \" Ctrl\"" + expected},
      {"5", "invalid type: integer `5`" + expected},
  };
  for (const auto& c : bad) EXPECT_EQ(error_of(read_mods(*TomlValue(c.toml))), c.error) << c.toml;
}

TEST(BindingModes, ReadsRequiredAndExcludedSets) {
  const struct {
    const char* toml;
    std::uint8_t on, off;
  } good[] = {
      {R"("Vi|~Alt")", BindingMode::vi, BindingMode::alt_screen},
      {R"("~Vi")", 0, BindingMode::vi},
      {R"("AppCursor | AppKeypad")", BindingMode::app_cursor | BindingMode::app_keypad, 0},
      {R"("SEARCH")", BindingMode::search, 0},
      {R"("AppCursor|~AppKeypad|Search")", BindingMode::app_cursor | BindingMode::search, BindingMode::app_keypad},
  };
  for (const auto& c : good) {
    auto mode = read_binding_mode(*TomlValue(c.toml));
    ASSERT_TRUE(mode) << c.toml;
    EXPECT_EQ(mode->mode.bits, c.on) << c.toml;
    EXPECT_EQ(mode->not_mode.bits, c.off) << c.toml;
  }
  for (const char* toml : {R"("~ vi")", R"("")", R"("Vi|")"}) {
    EXPECT_TRUE(error_of(read_binding_mode(*TomlValue(toml))).starts_with("invalid value: string")) << toml;
  }
  EXPECT_EQ(error_of(read_binding_mode(*TomlValue(R"("vi|~nope")"))),
            "invalid value: string \"~nope\", expected a combination of AppCursor | AppKeypad | Alt | Vi, possibly "
            "with negation (~)");
  EXPECT_EQ(describe_binding_mode(BindingMode{BindingMode::vi | BindingMode::search}), "BindingMode(VI | SEARCH)");
}

TEST(MouseButtons, ReadsNamesAndNumbers) {
  using Kind = BindingMouseButton::Kind;
  EXPECT_EQ(read_mouse_button(*TomlValue(R"("Right")")).value(), (BindingMouseButton{Kind::right, 0}));
  EXPECT_EQ(read_mouse_button(*TomlValue("4")).value(), (BindingMouseButton{Kind::other, 4}));
  EXPECT_EQ(read_mouse_button(*TomlValue("65536")).value(), (BindingMouseButton{Kind::other, 0}));
  const std::string expected = ", expected Left, Right, Middle, Back, Forward, WheelUp, WheelDown, or a number from 0 to 65536";
  EXPECT_EQ(error_of(read_mouse_button(*TomlValue("65537"))), "invalid value: integer `65537`" + expected);
  EXPECT_EQ(error_of(read_mouse_button(*TomlValue("-1"))), "invalid value: integer `-1`" + expected);
  EXPECT_EQ(error_of(read_mouse_button(*TomlValue(R"("left")"))), "invalid value: string \"left\"" + expected);
}

TEST(BindingFields, MatchNamesInAnyCase) {
  EXPECT_EQ(read_binding_field_name("MODS").value(), BindingField::mods);
  EXPECT_EQ(error_of(read_binding_field_name("keys")),
            "unknown field `keys`, expected one of `key`, `mods`, `mode`, `action`, `chars`, `mouse`, `command`");
}

TEST(BindingActions, TriesTheFamiliesInOrder) {
  const struct {
    const char* name;
    BindingAction action;
  } cases[] = {
      {"open", ViAction::open},
      {"UP", ViMotion::up},
      {"searchconfirm", SearchAction::search_confirm},
      {"expandselection", MouseAction::expand_selection},
      {"none", PlainAction::none},
      {"SearchForward", PlainAction::search_forward},
      {"SearchNext", ViAction::search_next},
      {"SearchFocusNext", SearchAction::search_focus_next},
      {"PASTE", PlainAction::paste},
  };
  for (const auto& c : cases) {
    auto action = read_binding_action(*TomlValue(std::string("\"") + c.name + "\""));
    ASSERT_TRUE(action) << c.name;
    EXPECT_EQ(*action, c.action) << c.name;
  }
  for (const char* name : {"Esc", "Vi", "Hint", "Command", " Paste"}) {
    EXPECT_EQ(error_of(read_binding_action(*TomlValue(std::string("\"") + name + "\""))),
              std::string("unknown keyboard action `") + name + "`");
  }
  EXPECT_TRUE(error_of(read_binding_action(*TomlValue("1"))).starts_with("invalid type: integer `1`, expected one of `Paste`, `Copy`"));
}

TEST(BindingActions, OverridesReadOnlyPlainActions) {
  EXPECT_EQ(read_override_action(" UNBOUND "), BindingAction(PlainAction::none));
  EXPECT_EQ(read_override_action(" Paste"), BindingAction(PlainAction::paste));
  EXPECT_EQ(read_override_action("receivechar"), BindingAction(PlainAction::receive_char));
  EXPECT_EQ(read_override_action("Open"), std::nullopt);
  EXPECT_EQ(read_override_action("Esc"), std::nullopt);
}

TEST(BindingActions, CommandEqualityKeepsTheForm) {
  auto bare = read_program(*TomlValue(R"("cmd")")).value();
  auto table = read_program(*TomlValue(R"({ program = "cmd", args = [] })")).value();
  auto table2 = read_program(*TomlValue(R"({ program = "cmd" })")).value();
  EXPECT_NE(BindingAction(CommandAction{bare}), BindingAction(CommandAction{table}));
  EXPECT_EQ(BindingAction(CommandAction{table}), BindingAction(CommandAction{table2}));
  EXPECT_FALSE(read_program(*TomlValue(R"({ args = ["x"] })")));
  EXPECT_FALSE(read_program(*TomlValue(R"({ program = "cmd", cwd = "x" })")));
  EXPECT_FALSE(read_program(*TomlValue(R"({ program = "cmd", args = "x" })")));
}

}  // namespace
}  // namespace tivask::config
