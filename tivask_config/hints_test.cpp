#include "tivask_config/hints.h"

#include <gtest/gtest.h>

#include "tivask_config/log_capture_for_tests.h"
#include "tivask_config/reader_test_support.h"

namespace tivask::config {
namespace {

using testing::messages;
using testing::read_key;

TEST(Hints, MinimalHintAndActionChoice) {
  auto [hint, d1] = read_key(read_hint, "s = { regex = 'a+', action = 'Copy' }");
  ASSERT_TRUE(hint) << hint.error().what();
  EXPECT_EQ(hint->content.regex->pattern(), "a+");
  EXPECT_EQ(hint->content.regex->state(), LazyRegex::State::Pattern);
  EXPECT_EQ(std::get<HintBuiltinAction>(hint->action.value), HintBuiltinAction::Copy);
  EXPECT_FALSE(hint->post_processing || hint->persist || hint->mouse || hint->binding);

  auto [both, d2] = read_key(read_hint, "s = { hyperlinks = true, action = 'movevimodecursor', command = 'x' }");
  EXPECT_EQ(std::get<HintBuiltinAction>(both->action.value), HintBuiltinAction::MoveViModeCursor);
  auto [command, d3] = read_key(read_hint, "s = { hyperlinks = true, command = { program = 'xdg-open', args = [] } }");
  EXPECT_EQ(std::get<Program>(command->action.value), Program::with("xdg-open", {}));

  // Copies share the pattern holder.
  Hint copy = *hint;
  hint->content.regex->set_uncompilable();
  EXPECT_EQ(copy.content.regex->state(), LazyRegex::State::Uncompilable);
}

TEST(Hints, StrictPartsFailTheHint) {
  struct Case {
    std::string_view text, error;
  } cases[] = {
      {"s = 1", "invalid type: integer `1`, expected struct Hint"},
      {"s = { regex = 'a' }", "data did not match any variant of untagged enum HintAction"},
      {"s = { action = 'Copy' }", "Config error: At least one of the hint's regex or hint's hyperlinks must be set"},
      {"s = { regex = 'a', action = 'Copy', binding = { key = 'A', extra = 1 } }",
       "unknown field `extra`, expected one of `key`, `mods`, `mode`"},
      {"s = { regex = 'a', action = 'Copy', binding = { mods = 'Control' } }", "missing field `key`"},
      {"s = { regex = 'a', action = 'Copy', binding = { key = 'A', mods = 'Control|Hyper' } }", "unknown modifier \"hyper\""},
      {"s = { regex = 'a', action = 'Copy', mouse = 5 }", "invalid type: integer `5`, expected a mapping"},
      {"s = { regex = 'a', action = 'Launch' }",
       "unknown variant `Launch`, expected one of `Copy`, `Paste`, `Select`, `MoveViModeCursor`"},
  };
  for (const auto& c : cases) {
    auto [hint, diagnostics] = read_key(read_hint, c.text);
    ASSERT_FALSE(hint) << c.text;
    EXPECT_EQ(hint.error().what(), c.error) << c.text;
  }
}

TEST(Hints, BindingMouseAndContentReports) {
  testing::LogCapture capture;
  auto [hint, diagnostics] = read_key(read_hint,
                                      "s = { regex = 'a', hyperlinks = 'yes', action = 'Copy', persits = true, "
                                      "mouse = { enabled = 'on', mods = 'Shift', extra = 1 }, "
                                      "binding = { key = 'U', mods = ' Control | shift ', mode = '~Alt|Vi' } }");
  ASSERT_TRUE(hint) << hint.error().what();
  EXPECT_EQ(hint->binding->key, BindingKeyValue{std::string("U")});
  EXPECT_EQ(hint->binding->mods.bits, kControl | kShift);
  EXPECT_EQ(hint->binding->mode, (ModeWrapper{kVi, kAltScreen}));
  EXPECT_FALSE(hint->mouse->enabled);
  EXPECT_EQ(hint->mouse->mods.bits, kShift);
  EXPECT_EQ(messages(diagnostics), (std::vector<std::string>{
                                       "Config error: enabled: invalid type: string \"on\", expected a boolean",
                                       "Unused config key: extra"}));
  EXPECT_EQ(capture.messages(),
            (std::vector<std::string>{"Config error: hint's hyperlinks: invalid type: string \"yes\", expected a boolean",
                                      "Unrecognized hint field: persits"}));
}

TEST(Hints, OneFailingHintFailsTheList) {
  toml::table t = toml::parse("a = [{ regex = 'x', action = 'Copy' }, { hyperlinks = true, command = 'open' }]\n"
                              "b = [{ regex = 'x', action = 'Copy' }, { regex = 'y' }]");
  EXPECT_EQ(read_hint_list(*t.get("a"))->size(), 2u);
  EXPECT_FALSE(read_hint_list(*t.get("b")));
}

TEST(Hints, ModifierAndModeTexts) {
  toml::table t = toml::parse("a = 'None'\nb = 'Option|Command'\nc = 'AppCursor|~AppKeypad|Search'\nd = 'vi|~nope'");
  EXPECT_EQ(read_modifiers(*t.get("a"))->bits, 0u);
  EXPECT_EQ(read_modifiers(*t.get("b"))->bits, kAlt | kSuper);
  EXPECT_EQ(*read_binding_mode(*t.get("c")), (ModeWrapper{kAppCursor | kSearch, kAppKeypad}));
  EXPECT_EQ(read_binding_mode(*t.get("d")).error().what(), "unknown mode \"~nope\"");
}

}  // namespace
}  // namespace tivask::config
