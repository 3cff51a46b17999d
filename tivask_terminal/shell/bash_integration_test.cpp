#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/test_support.h"
#include "tivask_terminal/shell/integration_files.h"
#include "tivask_terminal/shell/pty_shell_for_tests.h"
#include "tivask_terminal/shell/shell_command.h"

namespace tivask::shell {
namespace {

using testing::kPromptStart;
using testing::PtyShell;

class BashIntegration : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(home_.path());
    tivask::testing::write_file(home_ / ".bashrc", "HISTCONTROL=ignorespace\nHISTFILE=\"$HOME/history\"\n");
  }

  // bash with the integration; `home_`'s .bashrc is the user's.
  std::unique_ptr<PtyShell> start() {
    tivask::testing::ScopedEnv config("MIRVOL_CONFIG_DIR", (config_.path() / "config").string());
    const ShellCommand command = bash_launch_command("/bin/bash", {});
    EXPECT_EQ(command.args.size(), 3u);
    auto env = testing::shell_test_env(home_.path().string(), (config_.path() / "config").string());
    env["TIVASK_BASHRC_SOURCED"] = "1";  // as inherited from a shell of an earlier pane
    for (const auto& [name, value] : command.env) env[name] = value;
    auto shell = std::make_unique<PtyShell>(command.program, command.args, env, home_.path().string());
    EXPECT_TRUE(shell->started());
    EXPECT_TRUE(shell->wait_for(kPromptStart)) << shell->output();
    return shell;
  }

  // Runs `line`; gives the output up to the end of the next prompt.
  static std::string run(PtyShell& shell, const std::string& line) { return shell.run(line, "\x1b[0m"); }

  tivask::testing::TempDir home_;
  tivask::testing::TempDir config_;
};

TEST_F(BashIntegration, PromptReportsStatusDirectoryPromptStartAndTitleInOrder) {
  auto shell = start();
  const std::string after_false = run(*shell, "false");
  // In this order after the status: directory, prompt start, title.
  const auto status = after_false.find("\x1b]133;D;1\a");
  ASSERT_NE(status, std::string::npos) << after_false;
  const auto cwd = after_false.find("\x1b]7;file://", status);
  ASSERT_NE(cwd, std::string::npos) << after_false;
  EXPECT_NE(after_false.find(home_.path().string() + "\a", cwd), std::string::npos);
  const auto prompt = after_false.find(kPromptStart, cwd);
  ASSERT_NE(prompt, std::string::npos) << after_false;
  EXPECT_EQ(after_false.find("\x1b]2;", cwd), after_false.find("\x1b]2;TIVASK|" + home_.path().string() + "|\a", prompt));
  EXPECT_NE(after_false.find("\x1b]133;C\a"), std::string::npos) << after_false;

  const std::string echoed = run(*shell, "echo \"status=$?\"");
  EXPECT_NE(echoed.find("status=1\r\n"), std::string::npos) << echoed;
  EXPECT_NE(echoed.find("\x1b]133;D;0\a"), std::string::npos) << echoed;
}

TEST_F(BashIntegration, AcceptedCommandsAreReportedUnlessHistoryIgnoresThem) {
  tivask::testing::write_file(home_ / "history", "old one\nold two\nold three\n");
  auto shell = start();
  const std::string shown = run(*shell, "echo visible");
  const auto reports = testing::user_var_reports(shown, "mirvol_command");
  ASSERT_EQ(reports.size(), 1u) << shown;
  EXPECT_TRUE(reports[0].starts_with("bash:")) << reports[0];
  EXPECT_TRUE(reports[0].ends_with("\necho visible")) << reports[0];
  // The report comes before the command-start mark.
  EXPECT_LT(shown.find("SetUserVar=mirvol_command="), shown.find("\x1b]133;C\a"));

  const std::string hidden = run(*shell, " echo hidden");
  EXPECT_TRUE(testing::user_var_reports(hidden, "mirvol_command").empty()) << hidden;
  EXPECT_NE(hidden.find("hidden\r\n"), std::string::npos);

  const std::string again = run(*shell, "echo again");
  const auto after = testing::user_var_reports(again, "mirvol_command");
  ASSERT_EQ(after.size(), 1u) << again;
  EXPECT_TRUE(after[0].ends_with("\necho again"));
}

TEST_F(BashIntegration, CraftedDirectoryNamesCannotInjectSequences) {
  const std::string name = "a b\x1b]2;pwn\a\xc2\x9b" "c";
  std::filesystem::create_directories(home_ / name);
  auto shell = start();
  const std::string out = run(*shell, "cd \"$HOME\"/a*c");
  const std::string encoded = "/a%20b%1B%5D2%3Bpwn%07%C2%9Bc\a";
  EXPECT_NE(out.find(encoded), std::string::npos) << out;
  const std::string title = "\x1b]2;TIVASK|" + home_.path().string() + "/a b]2;pwnc|\a";
  EXPECT_NE(out.find(title), std::string::npos) << out;
  EXPECT_EQ(out.find("\x1b]2;pwn"), std::string::npos);
}

TEST_F(BashIntegration, UserPromptAndPromptCommandsSurvive) {
  tivask::testing::write_file(home_ / ".bashrc",
                              "set -u\nPS1='userprompt> '\nPROMPT_COMMAND=(\"echo first\" \"echo second:\\$?\")\n");
  auto shell = start();
  const std::string out = run(*shell, "false");
  EXPECT_NE(out.find("userprompt> "), std::string::npos) << out;
  const auto first = out.find("first\r\n");
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_EQ(out.find("first\r\n", first + 1), std::string::npos) << "ran twice: " << out;
  EXPECT_NE(out.find("second:1\r\n"), std::string::npos) << out;
  // Nothing of the integration trips over unset variables.
  EXPECT_EQ(out.find("unbound variable"), std::string::npos) << out;
  const std::string command = run(*shell, "echo ok");
  EXPECT_EQ(shell->output().find("unbound variable"), std::string::npos) << shell->output();
  EXPECT_EQ(testing::user_var_reports(command, "mirvol_command").size(), 1u) << command;
}

// The terminal's numeric argument: ESC and a digit for each digit, then F24.
std::string pointer_keys(int argument) {
  std::string keys;
  for (char digit : std::to_string(argument)) keys += std::string("\x1b") + digit;
  return keys + "\x1b[45~";
}

TEST_F(BashIntegration, EditorQueryAndPointerOperationsDriveTheLine) {
  auto shell = start();
  auto ask = [&](const std::string& keys, std::string_view name) {
    const size_t from = shell->output().size();
    shell->send(keys);
    const std::string marker = "SetUserVar=" + std::string(name) + "=";
    EXPECT_TRUE(shell->wait_for(marker, from)) << shell->output().substr(from);
    shell->wait_for("\a", shell->output().find(marker, from));
    auto reports = testing::user_var_reports(shell->output().substr(from), name);
    if (reports.empty()) return std::string();
    return reports.back().substr(reports.back().find('\n') + 1);  // without the owner
  };
  shell->send("h\xc3\xa9llo world");
  EXPECT_EQ(ask("\x1b[45~", "mirvol_editor"), "utf8\n12\nh\xc3\xa9llo world");
  EXPECT_EQ(ask(pointer_keys(0), "mirvol_pointer"), "utf8\n12\nh\xc3\xa9llo world");
  shell->send(pointer_keys(6));  // cursor to offset 5
  EXPECT_EQ(ask(pointer_keys(20001), "mirvol_pointer"), "utf8:20001\n6\nh\xc3\xa9llo world");
  shell->send(pointer_keys(4098));  // anchor at 0
  shell->send(pointer_keys(8195 + 6));  // delete from the anchor to offset 6
  EXPECT_EQ(ask(pointer_keys(0), "mirvol_pointer"), "utf8\n0\nworld");
  // A line that changed since the query refuses edits.
  shell->send("!");
  EXPECT_EQ(ask(pointer_keys(1), "mirvol_pointer_status"), "rejected");
}

}  // namespace
}  // namespace tivask::shell
