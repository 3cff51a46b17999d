#include "tivask_terminal/tty/child_environment.h"

#include <gtest/gtest.h>

namespace tivask::tty {
namespace {

using Entries = std::vector<std::string>;

struct EnvCase {
  const char* name;
  EnvMap own;
  bool clear_env;
  Entries expected;
};

class ChildEnvironmentTest : public ::testing::TestWithParam<EnvCase> {};

TEST_P(ChildEnvironmentTest, BuildsTheArray) {
  const char* inherited[] = {"PATH=/usr/bin", "TERM=screen-256color", "COLORTERM=24bit", "HOME=/home/u",
                             "NOEQUALS", "=hidden", "HOME=/elsewhere", nullptr};
  PtyOptions options;
  options.env = GetParam().own;
  options.clear_env = GetParam().clear_env;
  EXPECT_EQ(build_child_environment(ShellCommand{}, options, inherited, "xterm-256color"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChildEnvironmentTest,
    ::testing::Values(
        // The terminal this program runs in is never passed on.
        EnvCase{"inherits_but_not_the_terminal", {}, false,
                {"PATH=/usr/bin", "HOME=/home/u", "TERM=xterm-256color", "COLORTERM=truecolor"}},
        EnvCase{"own_variables_win", {{"PATH", "/opt/bin"}, {"X", "1"}}, false,
                {"PATH=/opt/bin", "X=1", "HOME=/home/u", "TERM=xterm-256color", "COLORTERM=truecolor"}},
        EnvCase{"profile_sets_term", {{"TERM", "vt100"}, {"COLORTERM", ""}}, false,
                {"COLORTERM=", "TERM=vt100", "PATH=/usr/bin", "HOME=/home/u"}},
        EnvCase{"clear_env_keeps_own_and_terminal", {{"A", "b=c"}}, true,
                {"A=b=c", "TERM=xterm-256color", "COLORTERM=truecolor"}},
        EnvCase{"first_of_two_own_names_stays", {{"A", "1"}, {"A", "2"}}, true,
                {"A=1", "TERM=xterm-256color", "COLORTERM=truecolor"}},
        // Names differing only in case are different variables here.
        EnvCase{"case_matters", {{"path", "/x"}}, true, {"path=/x", "TERM=xterm-256color", "COLORTERM=truecolor"}},
        EnvCase{"invalid_names_dropped", {{"", "x"}, {"A=B", "x"}, {std::string("N\0L", 3), "x"}}, true,
                {"TERM=xterm-256color", "COLORTERM=truecolor"}}),
    [](const auto& info) { return info.param.name; });

TEST(ChildEnvironment, TheCommandsVariablesWinOverThePanesAndInheritedOnes) {
  // A shell's integration variables, as a zsh launch would set them.
  const ShellCommand command{"zsh", {}, {{"ZDOTDIR", "/bootstrap"}, {"TIVASK_BASHRC_SOURCED", ""}}};
  const char* inherited[] = {"ZDOTDIR=/inherited", "TIVASK_BASHRC_SOURCED=1", "HOME=/home/u", nullptr};
  struct Case {
    const char* name;
    EnvMap own;
    bool clear_env;
    Entries expected;
  };
  const Case cases[] = {
      {"over inherited", {}, false,
       {"TIVASK_BASHRC_SOURCED=", "ZDOTDIR=/bootstrap", "HOME=/home/u", "TERM=t", "COLORTERM=truecolor"}},
      {"over the pane's own", {{"ZDOTDIR", "/pane"}, {"X", "1"}}, false,
       {"TIVASK_BASHRC_SOURCED=", "ZDOTDIR=/bootstrap", "X=1", "HOME=/home/u", "TERM=t", "COLORTERM=truecolor"}},
      // A refreshed environment is the whole environment, inherited values included.
      {"over a refreshed environment", {{"ZDOTDIR", "/inherited"}, {"TIVASK_BASHRC_SOURCED", "1"}}, true,
       {"TIVASK_BASHRC_SOURCED=", "ZDOTDIR=/bootstrap", "TERM=t", "COLORTERM=truecolor"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PtyOptions options;
    options.env = c.own;
    options.clear_env = c.clear_env;
    EXPECT_EQ(build_child_environment(command, options, inherited, "t"), c.expected);
  }
}

TEST(ChildEnvironment, FindsValuesByExactName) {
  const Entries entries{"PATHX=1", "PATH=/bin:/usr/bin", "EMPTY="};
  EXPECT_EQ(find_environment_value(entries, "PATH"), "/bin:/usr/bin");
  EXPECT_EQ(find_environment_value(entries, "EMPTY"), "");
  EXPECT_EQ(find_environment_value(entries, "PAT"), std::nullopt);
}

}  // namespace
}  // namespace tivask::tty
