#include "tivask_app/config/hints_section.h"

#include <gtest/gtest.h>

#include "tivask_app/config/binding_action.h"
#include "tivask_app/config/sections_test_support.h"
#include "tivask_config/log_capture_for_tests.h"
#include "tivask_config/reader_test_support.h"

namespace tivask::config {
namespace {

using testing::messages;
using testing::read_key;
using testing::read_section;

TEST(HintsSection, DefaultIsOneLinkHintOpenedWithoutAShell) {
  HintsSection d = default_hints_section();
  EXPECT_EQ(d.alphabet, "jfkdls;ahgurieowpq");
  ASSERT_EQ(d.enabled.size(), 1u);
  const HintRecord& hint = *d.enabled[0];
  EXPECT_TRUE(hint.hyperlinks);
  EXPECT_TRUE(hint.post_processing);
  EXPECT_FALSE(hint.persist);
  EXPECT_EQ(hint.action, HintActionKind(Program::with("xdg-open", {})));
  EXPECT_EQ(hint.mouse, (HintMouse{true, no_mods}));
  ASSERT_TRUE(hint.binding);
  EXPECT_EQ(hint.binding->mods, mods_control_shift);
  EXPECT_EQ(hint.regex->state(), LazyRegex::State::pattern);
}

TEST(HintsSection, DefaultLinkPatternFindsLinksAndPaths) {
  auto automaton = default_link_hint()->regex->compiled();
  ASSERT_NE(automaton, nullptr);
  struct Case {
    std::wstring line;
    std::wstring match;
  } cases[] = {
      {L"see https://example.com/a?b=1 now", L"https://example.com/a?b=1"},
      {L"open [docs](https://x.org/a_(b)) here", L"[docs](https://x.org/a_(b))"},
      {L"edit \"c:\\Program Files\\x.txt\" first", L"\"c:\\Program Files\\x.txt\""},
      {L"cd ~/src/mirvol", L"~/src/mirvol"},
      {L"user@host:/var/log$", L"user@host:/var/log$"},
      {L"mailto:me@example.com\u3002", L"mailto:me@example.com"},
  };
  for (const auto& c : cases) {
    std::wsmatch m;
    ASSERT_TRUE(std::regex_search(c.line, m, *automaton)) << std::string(c.line.begin(), c.line.end());
    EXPECT_EQ(m.str(), c.match);
  }
}

TEST(HintsSection, ReadingHints) {
  struct Case {
    const char* text;
    std::vector<std::string> messages;
    std::size_t hints;
  } cases[] = {
      {"s = { alphabet = \"a\" }", {"Config error: alphabet: must include at last 2 characters"}, 1},
      {"s = { alphabet = \"\" }", {"Config error: alphabet: must include at last 2 characters"}, 1},
      {"s = { alphabet = \"ab\" }", {}, 1},
      {"s = { enabled = [{ hyperlinks = true, action = \"Copy\" }, { regex = \"x\", action = \"copy\" }] }", {}, 2},
      {"s = { enabled = [{ regex = \"x\", action = \"Open\" }] }",
       {"Config error: enabled: unknown variant `Open`, expected one of `Copy`, `Paste`, `Select`, "
        "`MoveViModeCursor`"},
       1},
      {"s = { enabled = [{ action = \"Copy\" }] }",
       {"Config error: enabled: Config error: At least one of the hint's regex or hint's hyperlinks must be set"},
       1},
      {"s = { enabled = [{ regex = \"x\" }] }",
       {"Config error: enabled: no variant of enum HintAction found in flattened data"},
       1},
      {"s = { enabled = [{ regex = \"x\", action = \"Copy\", binding = { key = \"A\", extra = 1 } }] }",
       {"Config error: enabled: unknown field `extra`, expected one of `key`, `mods`, `mode`"},
       1},
  };
  for (const auto& c : cases) {
    auto [section, messages] = read_section(read_hints_section, c.text);
    EXPECT_EQ(messages, c.messages) << c.text;
    EXPECT_EQ(section.enabled.size(), c.hints) << c.text;
  }
}

TEST(HintsSection, LenientMembersOfAHintAreLoggedNotFatal) {
  testing::LogCapture capture;
  auto [section, messages] = read_section(
      read_hints_section,
      "s = { enabled = [{ regex = 5, hyperlinks = true, action = \"Select\", command = \"x\", colour = 1 }] }");
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(section.enabled.size(), 1u);
  EXPECT_EQ(section.enabled[0]->regex, nullptr);
  EXPECT_EQ(section.enabled[0]->action, HintActionKind(HintBuiltinAction::Select));
  EXPECT_EQ(capture.messages(), (std::vector<std::string>{
                                    "Unrecognized hint field: colour",
                                    "Config error: hint's regex: invalid type: integer `5`, expected a string",
                                }));
}

TEST(HintsSection, MinimalHintAndActionChoice) {
  auto [hint, d1] = read_key(read_hint, "s = { regex = 'a+', action = 'Copy' }");
  ASSERT_TRUE(hint) << hint.error().what();
  EXPECT_EQ((*hint)->regex->pattern(), "a+");
  EXPECT_EQ((*hint)->regex->state(), LazyRegex::State::pattern);
  EXPECT_EQ(std::get<HintBuiltinAction>((*hint)->action), HintBuiltinAction::Copy);
  EXPECT_FALSE((*hint)->post_processing || (*hint)->persist || (*hint)->mouse || (*hint)->binding);

  auto [both, d2] = read_key(read_hint, "s = { hyperlinks = true, action = 'movevimodecursor', command = 'x' }");
  EXPECT_EQ(std::get<HintBuiltinAction>((*both)->action), HintBuiltinAction::MoveViModeCursor);
  auto [command, d3] = read_key(read_hint, "s = { hyperlinks = true, command = { program = 'xdg-open', args = [] } }");
  EXPECT_EQ(std::get<Program>((*command)->action), Program::with("xdg-open", {}));

  // Copies share the pattern holder.
  HintRecord copy = **hint;
  testing::LogCapture capture;
  auto fails = [](const std::string&) -> Result<std::shared_ptr<const HintRegexAutomaton>> {
    return fail(Error::invalid_data("no"));
  };
  EXPECT_EQ((*hint)->regex->compiled(fails), nullptr);
  EXPECT_EQ(copy.regex->state(), LazyRegex::State::uncompilable);
}

TEST(HintsSection, StrictPartsFailTheHint) {
  struct Case {
    std::string_view text, error;
  } cases[] = {
      {"s = 1", "invalid type: integer `1`, expected a mapping"},
      {"s = { regex = 'a' }", "no variant of enum HintAction found in flattened data"},
      {"s = { action = 'Copy' }", "Config error: At least one of the hint's regex or hint's hyperlinks must be set"},
      {"s = { regex = 'a', action = 'Copy', binding = { key = 'A', extra = 1 } }",
       "unknown field `extra`, expected one of `key`, `mods`, `mode`"},
      {"s = { regex = 'a', action = 'Copy', binding = { mods = 'Control' } }", "missing field `key`"},
      {"s = { regex = 'a', action = 'Copy', binding = { key = 'A', mods = 'Control|Hyper' } }",
       "invalid value: string \"Hyper\", expected None or a subset of Shift|Control|Super|Command|Alt|Option"},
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

TEST(HintsSection, BindingMouseAndContentReports) {
  testing::LogCapture capture;
  auto [hint, diagnostics] = read_key(read_hint,
                                      "s = { regex = 'a', hyperlinks = 'yes', action = 'Copy', persits = true, "
                                      "mouse = { enabled = 'on', mods = 'Shift', extra = 1 }, "
                                      "binding = { key = 'U', mods = ' Control | shift ', mode = '~Alt|Vi' } }");
  ASSERT_TRUE(hint) << hint.error().what();
  const HintRecord& record = **hint;
  EXPECT_TRUE(bound_keys_equal(record.binding->key, character("u"))) << describe_bound_key(record.binding->key);
  EXPECT_EQ(record.binding->mods, mods_control_shift);
  EXPECT_EQ(record.binding->mode, (ModeWrapper{{BindingMode::vi}, {BindingMode::alt_screen}}));
  EXPECT_FALSE(record.mouse->enabled);
  EXPECT_EQ(record.mouse->mods, mods_shift);
  EXPECT_EQ(messages(diagnostics), (std::vector<std::string>{
                                       "Config error: enabled: invalid type: string \"on\", expected a boolean",
                                       "Unused config key: extra"}));
  EXPECT_EQ(capture.messages(),
            (std::vector<std::string>{"Config error: hint's hyperlinks: invalid type: string \"yes\", expected a boolean",
                                      "Unrecognized hint field: persits"}));
}

TEST(HintsSection, OneFailingHintFailsTheList) {
  toml::table t = toml::parse("a = [{ regex = 'x', action = 'Copy' }, { hyperlinks = true, command = 'open' }]\n"
                              "b = [{ regex = 'x', action = 'Copy' }, { regex = 'y' }]");
  EXPECT_EQ(read_hint_list(*t.get("a"))->size(), 2u);
  EXPECT_FALSE(read_hint_list(*t.get("b")));
}

TEST(HintsSection, RegexCompilesOnceAndFailureIsLoggedOnce) {
  LazyRegex regex("(unbalanced");
  testing::LogCapture capture;
  EXPECT_EQ(regex.compiled(), nullptr);
  EXPECT_EQ(regex.compiled(), nullptr);
  EXPECT_EQ(regex.state(), LazyRegex::State::uncompilable);
  auto logged = capture.messages();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_TRUE(logged[0].starts_with("could not compile hint regex: "));
}

TEST(HintsSection, HintActionsCompareTheirRecords) {
  auto a = default_link_hint();
  auto b = default_link_hint();
  EXPECT_EQ(BindingAction(HintAction{a}), BindingAction(HintAction{b}));
  auto c = std::make_shared<HintRecord>(*b);
  c->persist = true;
  EXPECT_NE(BindingAction(HintAction{a}), BindingAction(HintAction{c}));
}

}  // namespace
}  // namespace tivask::config
