#include "tivask_app/cli/parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tivask::cli {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A small tree with every argument shape the parser offers.
Command sample_tree() {
  Command root;
  root.name = "tool";
  root.version = "1.0.0 (abc)";
  root.display_name = "Tool";
  Arg count = flag("verbose", "", "More output");
  count.kind = ArgKind::count;
  count.short_name = 'v';
  root.arg(count);
  root.arg(flag("hold", "hold", "Stay"));
  Arg title = option("title", "title", "TITLE", ValueType::text(), "Title");
  title.short_name = 'T';
  title.hidden_shorts = {'t'};
  root.arg(title);
  Arg exec = option("command", "command", "COMMAND", ValueType::text(), "Run");
  exec.kind = ArgKind::greedy;
  exec.short_name = 'e';
  root.arg(exec);
  Arg overrides = option("option", "option", "OPTION", ValueType::text(), "Override");
  overrides.kind = ArgKind::multiple;
  overrides.short_name = 'o';
  root.arg(overrides);
  root.arg(positional("directory", "DIRECTORY", ValueType::path(), "Dir"));

  Command run;
  run.name = "run";
  run.arg(positional("agent", "AGENT", ValueType::one_of({{"claude", ""}, {"pi", ""}, {"opencode", ""}}), ""));
  run.args.back().required = true;
  Arg rest = positional("args", "ARGS", ValueType::raw(), "Forwarded");
  rest.kind = ArgKind::trailing;
  run.arg(rest);
  root.subcommand(run);

  Command ctl;
  ctl.name = "ctl";
  Arg pretty = flag("pretty", "pretty", "Pretty");
  pretty.global = true;
  Arg timeout = option("timeout_ms", "timeout-ms", "TIMEOUT_MS", ValueType::u64(), "Timeout");
  timeout.global = true;
  timeout.default_value = "30000";
  ctl.arg(pretty).arg(timeout);
  Command describe;
  describe.name = "describe";
  ctl.subcommand(describe);
  ctl.subcommand_required = true;
  root.subcommand(ctl);

  Command view;
  view.name = "view";
  Arg input = positional("input", "INPUT", ValueType::path(), "");
  input.conflicts = {"command"};
  view.arg(input);
  Arg after = positional("command", "COMMAND", ValueType::raw(), "");
  after.kind = ArgKind::after_dash;
  view.arg(after);
  Arg ssh = option("ssh", "ssh", "DEST", ValueType::text(), "");
  ssh.conflicts = {"wsl"};
  view.arg(ssh);
  view.arg(option("wsl", "wsl", "DIST", ValueType::text(), ""));
  Arg user = option("wsl_user", "wsl-user", "USER", ValueType::text(), "");
  user.requires_ids = {"wsl"};
  view.arg(user);
  root.subcommand(view);
  return root;
}

std::expected<Matches, ParseExit> parse(std::vector<std::string> args) {
  static const Command tree = sample_tree();
  return parse_command_line(tree, args);
}

TEST(Parser, CountsAddUpAndStopAt255) {
  EXPECT_EQ(parse({"-vv"})->count("verbose"), 2u);
  EXPECT_EQ(parse({"-v", "-v", "-v"})->count("verbose"), 3u);
  std::vector<std::string> many(300, "-v");
  EXPECT_EQ(parse(many)->count("verbose"), 255u);
}

TEST(Parser, GreedyOptionTakesEveryLaterToken) {
  auto m = parse({"-e", "cmd", "/c", "dir", "--hold", "--", "-e", "x"});
  ASSERT_TRUE(m);
  EXPECT_THAT(m->all("command"), ElementsAre("cmd", "/c", "dir", "--hold", "--", "-e", "x"));
  EXPECT_FALSE(m->flag("hold"));
}

TEST(Parser, MultipleValuesStopAtADashAndRepeatedOccurrencesAppend) {
  auto m = parse({"-o", "a=1", "b=2", "-o", "c=3", "--hold"});
  ASSERT_TRUE(m);
  EXPECT_THAT(m->all("option"), ElementsAre("a=1", "b=2", "c=3"));
  EXPECT_TRUE(m->flag("hold"));
  // A directory after -o values is one more value.
  m = parse({"-o", "a=1", "somewhere"});
  EXPECT_THAT(m->all("option"), ElementsAre("a=1", "somewhere"));
  EXPECT_FALSE(m->one("directory"));
}

TEST(Parser, HiddenShortAliasFillsTheSameFieldButStaysOutOfHelp) {
  EXPECT_EQ(parse({"-t", "X"})->one("title"), "X");
  EXPECT_EQ(parse({"-TY"})->one("title"), "Y");
  EXPECT_EQ(parse({"--title=Z"})->one("title"), "Z");
  auto help = parse({"--help"});
  ASSERT_FALSE(help);
  EXPECT_THAT(help.error().text, HasSubstr("-T, --title <TITLE>"));
  EXPECT_THAT(help.error().text, ::testing::Not(HasSubstr("-t,")));
}

TEST(Parser, GlobalArgumentsAreAcceptedBeforeAndAfterTheVerb) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"ctl", "--pretty", "describe"},
                                                                {"ctl", "describe", "--pretty"}}) {
    auto m = parse(args);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->subcommand->flag("pretty"));
    EXPECT_EQ(m->subcommand->subcommand_name, "describe");
    EXPECT_EQ(m->subcommand->one("timeout_ms"), "30000");
  }
}

TEST(Parser, TrailingListKeepsHyphenTokensAndRawBytes) {
  auto m = parse({"run", "claude", "--model", "x", "-p", "hi", "\xff\xfe"});
  ASSERT_TRUE(m);
  EXPECT_EQ(m->subcommand->one("agent"), "claude");
  EXPECT_THAT(m->subcommand->all("args"), ElementsAre("--model", "x", "-p", "hi", "\xff\xfe"));
  EXPECT_TRUE(parse({"run", "claude"})->subcommand->all("args").empty());
}

TEST(Parser, AfterDashListIsFilledOnlyAfterTheSeparator) {
  auto m = parse({"view", "--", "git", "fetch", "--progress"});
  ASSERT_TRUE(m);
  EXPECT_THAT(m->subcommand->all("command"), ElementsAre("git", "fetch", "--progress"));
  EXPECT_FALSE(parse({"view", "file.md", "--", "git"}));  // conflicting input and command
}

TEST(Parser, HelpAndVersionEndWithStatusZero) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  for (const auto& c : std::vector<Case>{{{"-V"}, "Tool 1.0.0 (abc)\n"},
                                         {{"--version"}, "Tool 1.0.0 (abc)\n"}}) {
    auto r = parse(c.args);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().status, 0);
    EXPECT_EQ(r.error().text, c.expected);
  }
  for (const auto& args : std::vector<std::vector<std::string>>{{"-h"}, {"help"}, {"help", "ctl"}, {"ctl", "help"}}) {
    auto r = parse(args);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().status, 0) << args.front();
    EXPECT_THAT(r.error().text, HasSubstr("Usage: "));
  }
  EXPECT_THAT(parse({"help", "ctl"}).error().text, HasSubstr("Usage: tool ctl"));
}

TEST(Parser, CommandThatNeedsAVerbShowsItsHelpWhenAloneAndFailsOtherwise) {
  auto alone = parse({"ctl"});
  ASSERT_FALSE(alone);
  EXPECT_EQ(alone.error().status, 2);
  EXPECT_THAT(alone.error().text, HasSubstr("Commands:"));
  auto flags_only = parse({"ctl", "--pretty"});
  ASSERT_FALSE(flags_only);
  EXPECT_THAT(flags_only.error().text, HasSubstr("requires a subcommand"));
}

TEST(Parser, UsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases{
      {{"--bogus"}, "unexpected argument '--bogus' found"},
      {{"-x"}, "unexpected argument '-x' found"},
      {{"-vé"}, "unexpected argument '-vé' found"},
      {{"one", "two"}, "unexpected argument 'two' found"},
      {{"--hold", "--hold"}, "the argument '--hold' cannot be used multiple times"},
      {{"--title", "a", "--title", "b"}, "the argument '--title <TITLE>' cannot be used multiple times"},
      {{"--title"}, "a value is required for '--title <TITLE>' but none was supplied"},
      {{"-o"}, "a value is required for '--option <OPTION>' but none was supplied"},
      {{"-e"}, "a value is required for '--command <COMMAND>' but none was supplied"},
      {{"run", "Claude"}, "invalid value 'Claude' for '<AGENT>'\n  [possible values: claude, pi, opencode]"},
      {{"run"}, "the following required arguments were not provided:\n  <AGENT>"},
      {{"ctl", "--timeout-ms=-1", "describe"}, "invalid value '-1' for '--timeout-ms <TIMEOUT_MS>'"},
      {{"ctl", "--timeout-ms", "1.5", "describe"},
       "invalid value '1.5' for '--timeout-ms <TIMEOUT_MS>': invalid digit found in string"},
      {{"ctl", "--timeout-ms", "123456789012345678901", "describe"},
       "invalid value '123456789012345678901' for '--timeout-ms <TIMEOUT_MS>': number too large to fit in target type"},
      {{"ctl", "--timeout-ms", "-1", "describe"}, "a value is required for '--timeout-ms <TIMEOUT_MS>'"},
      {{"view", "--ssh", "h", "--wsl", "d"}, "the argument '--ssh <DEST>' cannot be used with '--wsl <DIST>'"},
      {{"view", "--wsl-user", "u"}, "the following required arguments were not provided:\n  --wsl <DIST>"},
      {{"--title", "\xff"}, "invalid UTF-8 was detected"},
  };
  for (const auto& c : cases) {
    auto r = parse(c.args);
    ASSERT_FALSE(r) << c.message;
    EXPECT_EQ(r.error().status, 2) << c.message;
    EXPECT_THAT(r.error().text, HasSubstr("error: " + c.message.substr(0, c.message.find('\n')))) << c.message;
    EXPECT_THAT(r.error().text, HasSubstr(c.message));
  }
}

TEST(Parser, UnsignedNumbersAcceptOneLeadingPlus) {
  EXPECT_EQ(parse({"ctl", "--timeout-ms", "+250", "describe"})->subcommand->optional_u64("timeout_ms"), 250u);
}

}  // namespace
}  // namespace tivask::cli
