#include "tivask_app/main/command_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tivask_app/cli/parser.h"
#include "tivask_app/main/options.h"

namespace tivask::app {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const cli::Command& tree() {
  static const cli::Command top = build_top_level_command("1.2.3 (abc1234)");
  return top;
}

// The top-level record, or the usage error's text.
std::expected<Options, std::string> parse(const std::vector<std::string>& args) {
  auto m = cli::parse_command_line(tree(), args);
  if (!m) return std::unexpected(m.error().text);
  Options o = options_from_matches(*m);
  if (m->subcommand) {
    auto command = cli_command_from_matches(*m);
    if (!command) return std::unexpected(command.error().message);
    o.subcommand = std::move(*command);
  }
  return o;
}

template <class T>
T sub(const std::vector<std::string>& args) {
  auto o = parse(args);
  EXPECT_TRUE(o) << (o ? "" : o.error());
  if (!o || !o->subcommand) return T{};
  EXPECT_TRUE(std::holds_alternative<T>(*o->subcommand));
  return std::holds_alternative<T>(*o->subcommand) ? std::get<T>(*o->subcommand) : T{};
}

TEST(CommandTree, HelpListsTheSubcommandsInOrderOnStandardOutput) {
  auto r = cli::parse_command_line(tree(), {"--help"});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().status, 0);
  const std::string& help = r.error().text;
  EXPECT_TRUE(help.starts_with("Mirvol — a GPU-accelerated terminal emulator\n"));
  std::size_t at = 0;
  for (const auto& name : subcommand_names()) {
    const auto found = help.find("\n  " + name + " ", at);
    ASSERT_NE(found, std::string::npos) << name;
    at = found;
  }
  EXPECT_THAT(help, HasSubstr("Test system notification (toast) delivery"));
  EXPECT_THAT(help, HasSubstr("--class <general> | <general>,<instance>"));
  EXPECT_THAT(help, ::testing::Not(HasSubstr("launched-at-login")));
  EXPECT_EQ(cli::parse_command_line(tree(), {"-V"}).error().text, "Mirvol 1.2.3 (abc1234)\n");
}

TEST(CommandTree, TopLevelOptions) {
  auto o = parse({"-qq"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->quiet, 2);
  EXPECT_EQ(parse({"-vvvv"})->verbose, 4);
  o = parse({"-e", "cmd", "/c", "dir", "--hold"});
  EXPECT_THAT(o->window_options.terminal_options.command, ElementsAre("cmd", "/c", "dir", "--hold"));
  EXPECT_FALSE(o->window_options.terminal_options.hold);
  EXPECT_THAT(parse({"-o", "a=1", "b=2", "-o", "c=3"})->window_options.option, ElementsAre("a=1", "b=2", "c=3"));
  EXPECT_EQ(parse({"/work"})->window_options.terminal_options.directory, "/work");
  o = parse({"--launched-at-login", "--embed", "0x1234", "--gpu-shell", "--hold", "-t", "X", "--class", "a,b"});
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->launched_at_login);
  EXPECT_EQ(o->window_options.window_identity.title, "X");
  EXPECT_EQ(o->window_options.window_identity.window_class->instance, "b");
  EXPECT_FALSE(o->subcommand);
  // --daemon before a sub-command is accepted.
  EXPECT_TRUE(parse({"--daemon", "ctl", "describe"})->daemon);
}

TEST(CommandTree, TopLevelUsageErrors) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"-q", "-v"},
           {"--ref-test", "--daemon"},
           {"/a", "--working-directory", "/b"},
           {"--shell", "pwsh", "-e", "cmd"},
           {"/a", "/b"},
           {"--title", "a", "--title", "b"},
           {"-o"},
           {"--class", "a,b,c"},
       }) {
    auto o = parse(args);
    EXPECT_FALSE(o) << args.front();
  }
  EXPECT_THAT(parse({"--class", "a,b,c"}).error(), HasSubstr("Too many parameters"));
}

TEST(CommandTree, WindowClassValues) {
  struct Case {
    std::string text, general, instance;
  };
  for (const auto& c : std::vector<Case>{{"a", "a", "a"}, {"a,", "a", ""}, {",b", "", "b"}, {"a,b", "a", "b"}}) {
    auto parsed = parse_window_class(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->general, c.general);
    EXPECT_EQ(parsed->instance, c.instance);
  }
  EXPECT_EQ(parse_window_class("a,b,c").error().message, "Too many parameters");
}

TEST(CommandTree, SubcommandRecords) {
  auto predict = sub<predict::Options>({"predict", "claude", "--model", "x", "-p", "hi"});
  EXPECT_THAT(predict.args, ElementsAre("--model", "x", "-p", "hi"));
  EXPECT_THAT(sub<SshOptions>({"ssh", "-p", "2222", "devbox"}).args, ElementsAre("-p", "2222", "devbox"));
  EXPECT_TRUE(sub<SshOptions>({"ssh"}).args.empty());
  EXPECT_EQ(sub<EnvOptions>({"env"}).timeout_ms, 30000u);
  auto window = std::get<WindowCloseOptions>(sub<WindowResourceOptions>({"window", "close", "7"}).command);
  EXPECT_EQ(window.window, 7u);
  EXPECT_EQ(window.timeout_ms, 30000u);
  auto init = std::get<ConfigInitOptions>(sub<ConfigOptions>({"config", "init"}).command);
  EXPECT_EQ(init.language, CommentLanguage::system);
  EXPECT_FALSE(std::get<ConfigCheckOptions>(sub<ConfigOptions>({"config", "check"}).command).config_file);
  auto migrate = sub<MigrateOptions>({"migrate", "-d", "-i", "-s"});
  EXPECT_TRUE(migrate.dry_run && migrate.skip_imports && migrate.silent);
  EXPECT_FALSE(migrate.skip_renames);
  auto setup = sub<SetupAiOptions>({"setup-ai", "--wsl", "Ubuntu", "--wsl-user", "me", "--remove"});
  EXPECT_EQ(setup.wsl, "Ubuntu");
  EXPECT_EQ(setup.wsl_user, "me");
  EXPECT_TRUE(setup.remove);
  auto view = sub<native_view_cli::Options>({"view", "--type", "git", "--", "git", "fetch", "--progress"});
  EXPECT_EQ(view.kind, ViewKind::git);
  EXPECT_THAT(view.command, ElementsAre("git", "fetch", "--progress"));
  EXPECT_EQ(sub<native_view_cli::Options>({"view", "--type", "table", "data.json"}).input, "data.json");
}

TEST(CommandTree, TabVerbs) {
  auto close = std::get<TabCloseOptions>(sub<TabResourceOptions>({"tab", "close", "2", "--window", "7"}).command);
  EXPECT_EQ(close.tab, 2u);
  EXPECT_EQ(close.window, 7u);
  EXPECT_FALSE(close.pretty);
  EXPECT_EQ(close.timeout_ms, 30000u);
  auto rename =
      std::get<TabRenameOptions>(sub<TabResourceOptions>({"tab", "rename", "0", "", "--window", "3"}).command);
  EXPECT_EQ(rename.name, "");
  auto move = std::get<TabMoveOptions>(
      sub<TabResourceOptions>({"tab", "move", "1", "4", "--window", "2", "--pretty", "--timeout-ms", "5000"}).command);
  EXPECT_EQ(move.tab, 1u);
  EXPECT_EQ(move.to, 4u);
  EXPECT_TRUE(move.pretty);
  EXPECT_EQ(move.timeout_ms, 5000u);
  EXPECT_EQ(std::get<TabCloseOptions>(sub<TabResourceOptions>({"tab", "close", "+3", "--window", "1"}).command).tab, 3u);
  EXPECT_EQ(std::get<TabCloseOptions>(sub<TabResourceOptions>({"tab", "close", "1", "--window", "1", "--timeout-ms", "0"}).command).timeout_ms, 0u);
}

TEST(CommandTree, SubcommandUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string text;
  };
  for (const auto& c : std::vector<Case>{
           {{"predict", "Claude"}, "[possible values: claude, pi, opencode]"},
           {{"config", "init", "--language", "zh-cn"}, "[possible values: system, zh-CN, en-US]"},
           {{"config", "init", "--language", "fr"}, "invalid value 'fr'"},
           {{"migrate", "--dry-run", "--dry-run"}, "cannot be used multiple times"},
           {{"setup-ai", "--ssh", "h", "--wsl", "d"}, "cannot be used with"},
           {{"setup-ai", "--wsl-user", "me"}, "--wsl <DISTRIBUTION>"},
           {{"notify-test", "x"}, "unexpected argument 'x'"},
           {{"tab", "close", "-1", "--window", "1"}, "unexpected argument '-1'"},
           {{"tab", "close", "0x2", "--window", "1"}, "invalid digit"},
           {{"tab", "close", "1.5", "--window", "1"}, "invalid digit"},
           {{"tab", "close", "2"}, "--window <WINDOW>"},
           {{"window", "close"}, "<WINDOW>"},
           {{"predict"}, "<AGENT>"},
           {{"view", "--type", "git", "--native", "--plain"}, "cannot be used with"},
           {{"view", "--type", "git", "in.md", "--", "git"}, "cannot be used with"},
           {{"view"}, "--type <KIND>"},
           {{"env", "--timeout-ms=-1"}, "invalid value '-1'"},
       }) {
    auto o = parse(c.args);
    ASSERT_FALSE(o) << c.text;
    EXPECT_THAT(o.error(), HasSubstr(c.text));
  }
}

TEST(CommandTree, ExtractionFailuresNameTheFirstMissingField) {
  cli::Matches top;
  top.subcommand_name = "tab";
  top.subcommand = std::make_unique<cli::Matches>();
  EXPECT_EQ(cli_command_from_matches(top).error().message, "a subcommand is required but one was not provided");
  cli::Matches tab;
  tab.subcommand_name = "close";
  tab.subcommand = std::make_unique<cli::Matches>();
  tab.subcommand->values["tab"] = {"1"};
  top.subcommand_name = "tab";
  top.subcommand = std::make_unique<cli::Matches>(std::move(tab));
  EXPECT_EQ(cli_command_from_matches(top).error().message, "the following required argument was not provided: window");
  cli::Matches config;
  config.subcommand_name = "bogus";
  config.subcommand = std::make_unique<cli::Matches>();
  top.subcommand_name = "config";
  top.subcommand = std::make_unique<cli::Matches>(std::move(config));
  EXPECT_EQ(cli_command_from_matches(top).error().message, "the subcommand 'bogus' wasn't recognized");
  EXPECT_EQ(view_options_from_matches(cli::Matches{}).error().message,
            "the following required argument was not provided: kind");
}

TEST(CommandTreeDeathTest, ReadingAnIdAsAnotherTypeIsAProgrammingFault) {
  auto m = cli::parse_command_line(tree(), {"setup-ai", "--ssh", "host"});
  ASSERT_TRUE(m);
  EXPECT_DEATH((void)m->subcommand->optional_u64("ssh"), "Mismatch between definition and access of `ssh`");
}

}  // namespace
}  // namespace tivask::app
