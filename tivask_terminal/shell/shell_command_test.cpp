#include "tivask_terminal/shell/shell_command.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/test_support.h"
#include "tivask_terminal/shell/settings_value.h"
#include "tivask_terminal/shell/shared_integration_text.h"
#include "tivask_terminal/tty/pty_test_support.h"

namespace tivask::shell {
namespace {

namespace fs = std::filesystem;
using tivask::testing::ScopedEnv;
using tivask::testing::TempDir;

void make_executable(const fs::path& path) {
  tivask::testing::write_file(path, "#!/bin/sh\n");
  fs::permissions(path, fs::perms::owner_all);
}

TEST(SettingsValue, KeysMatchIgnoringCaseAndBlanks) {
  struct Case {
    const char* text;
    const char* key;
    std::optional<std::string> value;
  };
  const Case cases[] = {
      {"theme=dark\r\n Shell = Git-Bash \r\n", "shell", "Git-Bash"},
      {"shell=\r\nexecutor=wsl\r\n", "shell", ""},
      {"executor=wsl", "shell", std::nullopt},
      {"no equals sign\nshell=a=b\nshell=second", "SHELL", "a=b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(settings_text_value(c.text, c.key), c.value) << c.text;
  }
}

TEST(SettingsValue, LegacyFileOnlyWhenTheMainFileIsMissing) {
  TempDir dir;
  ScopedEnv config("MIRVOL_CONFIG_DIR", dir.path().string());
  tivask::testing::write_file(dir / "tivask_settings.txt", "shell=zsh\n");
  EXPECT_EQ(settings_file_value("shell"), "zsh");
  tivask::testing::write_file(dir / "mirvol_settings.txt", "shell=\xff\xfe\n");
  EXPECT_EQ(settings_file_value("shell"), std::nullopt);
}

TEST(ShellCommand, SettingSelectsTheProgram) {
  TempDir dir;
  make_executable(dir / "bash");
  make_executable(dir / "zsh");
  make_executable(dir / "fish");
  ScopedEnv path("PATH", dir.path().string());
  ScopedEnv bash_override("TIVASK_BASH", std::nullopt);
  struct Case {
    const char* setting;
    std::optional<std::string> program;
  };
  const Case cases[] = {
      {"Git-Bash", (dir / "bash").string()},
      {" ZSH ", (dir / "zsh").string()},
      {"fish", (dir / "fish").string()},
      {"pwsh", std::nullopt},
      {"cmd", std::nullopt},
      {"wsl", std::nullopt},
      {"", std::nullopt},
      {"/no/such/shell", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shell_program_for_setting(c.setting), c.program) << c.setting;
  }
  ScopedEnv named_bash("TIVASK_BASH", (dir / "fish").string());
  EXPECT_EQ(find_bash(), (dir / "fish").string());
  ScopedEnv folder_bash("TIVASK_BASH", dir.path().string());
  EXPECT_EQ(find_bash(), (dir / "bash").string());
}

TEST(ShellCommand, DefaultShellComesFromSettingsThenLoginShell) {
  TempDir dir;
  make_executable(dir / "fish");
  ScopedEnv config("MIRVOL_CONFIG_DIR", (dir / "config").string());
  ScopedEnv shell("SHELL", (dir / "fish").string());
  EXPECT_EQ(resolve_shell_command(), (ShellCommand{(dir / "fish").string(), {}, {}}));

  fs::create_directories(dir / "config");
  tivask::testing::write_file(dir / "config" / "mirvol_settings.txt", "shell=bash\n");
  const ShellCommand bash = resolve_shell_command();
  EXPECT_EQ(fs::path(bash.program).filename(), "bash");
  EXPECT_EQ(bash.env, (std::map<std::string, std::string>{{"TIVASK_BASHRC_SOURCED", ""}}));
  EXPECT_EQ(bash.args, (std::vector<std::string>{"--rcfile",
                                                 (dir / "config" / "shell-integration" / "mirvol_bashrc").string(), "-i"}));
}

TEST(ShellCommand, ZshGetsTheBootstrapAndKeepsTheUsersZdotdir) {
  TempDir dir;
  ScopedEnv config("MIRVOL_CONFIG_DIR", dir.path().string());
  const auto folder = (dir / "shell-integration" / "wsl-zsh").string();
  const ShellCommand with_user = zsh_launch_command("/usr/bin/zsh", {"-l"}, "/home/u/.zsh");
  EXPECT_EQ(with_user.args, std::vector<std::string>{"-l"});
  EXPECT_EQ(with_user.env, (std::map<std::string, std::string>{{"ZDOTDIR", folder},
                                                              {"TIVASK_ZSH_INTEGRATION", folder},
                                                              {"TIVASK_ZDOTDIR_WAS_SET", "1"},
                                                              {"TIVASK_ORIGINAL_ZDOTDIR", "/home/u/.zsh"}}));
  EXPECT_EQ(zsh_launch_command("/usr/bin/zsh", {}, std::nullopt).env.at("TIVASK_ZDOTDIR_WAS_SET"), "0");
  EXPECT_TRUE(integrated_shell_command("/usr/bin/fish", {"-l"}).env.empty());
}

TEST(ShellCommand, IntegrationVariablesReachTheShellInItsPty) {
  TempDir dir;
  ScopedEnv config("MIRVOL_CONFIG_DIR", (dir / "config").string());
  ScopedEnv home("HOME", dir.path().string());
  ScopedEnv zdotdir("ZDOTDIR", std::nullopt);
  const fs::path user_zdotdir = dir / "zdot";
  fs::create_directories(user_zdotdir);
  tivask::testing::write_file(user_zdotdir / ".zshenv", "print -r -- user-env\n");

  // zsh finds the bootstrap only through the command's ZDOTDIR; the
  // bootstrap hands the user's folder back and loads its files.
  const ShellCommand zsh = zsh_launch_command("/usr/bin/zsh", {"-c", "print -r -- \"Z=$ZDOTDIR\""}, user_zdotdir.string());
  // bash clears the guard that an earlier pane's shell left set.
  ShellCommand bash = bash_launch_command(find_bash(), {});
  ASSERT_FALSE(bash.env.empty());
  bash.args = {"-c", "printf 'G=<%s>\\n' \"${TIVASK_BASHRC_SOURCED-unset}\""};
  struct Case {
    const char* name;
    ShellCommand command;
    std::string output;
  };
  const Case cases[] = {
      {"zsh", zsh, "user-env\r\nZ=" + user_zdotdir.string() + "\r\n"},
      {"bash", bash, "G=<>\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tty::PtyOptions options;
    options.shell = c.command;
    // The pane's own values (a refreshed environment holds the inherited ones).
    options.env = {{"ZDOTDIR", (dir / "pane").string()}, {"TIVASK_BASHRC_SOURCED", "1"}};
    auto pty = tty::create_pty(options, tty::WindowSize{24, 80, 8, 16});
    ASSERT_TRUE(pty) << pty.error().what();
    EXPECT_EQ(tty::test::read_until_end(**pty), c.output);
  }
}

TEST(SharedText, CrlfBecomesLfAndLoneCrStays) {
  EXPECT_EQ(crlf_to_lf("a\r\nb\rc\r\n"), "a\nb\rc\n");
  EXPECT_EQ(crlf_to_lf("plain"), "plain");
  EXPECT_EQ(shared_shell_integration_text().find('\r'), std::string::npos);
}

}  // namespace
}  // namespace tivask::shell
