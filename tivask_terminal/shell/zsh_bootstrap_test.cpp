#include "tivask_terminal/shell/zsh_bootstrap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/test_support.h"
#include "tivask_terminal/process/captured_process.h"
#include "tivask_terminal/shell/pty_shell_for_tests.h"
#include "tivask_terminal/shell/shell_command.h"

namespace tivask::shell {
namespace {

using testing::kPromptStart;
using testing::PtyShell;
namespace fs = std::filesystem;

class ZshBootstrap : public ::testing::Test {
 protected:
  fs::path config_dir() const { return config_.path() / "config"; }

  // zsh started as a pane would start it, with `user_zdotdir` as the
  // user's own ZDOTDIR.
  std::unique_ptr<PtyShell> start(const std::optional<std::string>& user_zdotdir) {
    tivask::testing::ScopedEnv config("MIRVOL_CONFIG_DIR", config_dir().string());
    const ShellCommand command = zsh_launch_command("/usr/bin/zsh", {}, user_zdotdir);
    EXPECT_EQ(command.env.at("ZDOTDIR"), (config_dir() / "shell-integration" / "wsl-zsh").string());
    auto env = testing::shell_test_env(home_.path().string(), config_dir().string());
    if (user_zdotdir) env["ZDOTDIR"] = *user_zdotdir;
    for (const auto& [name, value] : command.env) env[name] = value;
    auto shell = std::make_unique<PtyShell>(command.program, command.args, env, home_.path().string());
    EXPECT_TRUE(shell->started());
    EXPECT_TRUE(shell->wait_for(kPromptStart)) << shell->output();
    return shell;
  }

  static std::string run(PtyShell& shell, const std::string& line) { return shell.run(line); }

  tivask::testing::TempDir home_;
  tivask::testing::TempDir config_;
};

TEST_F(ZshBootstrap, RealZshReportsPromptsAndRestoresTheUsersZdotdir) {
  const fs::path user_dir = home_ / "zdot";
  fs::create_directories(user_dir);
  tivask::testing::write_file(user_dir / ".zshenv", "USER_ENV_LOADED=yes\n");
  tivask::testing::write_file(user_dir / ".zshrc", "USER_RC_LOADED=yes\nPS1='user%# '\n");
  auto shell = start(user_dir.string());
  const std::string& first = shell->output();
  const auto var = first.find("\x1b]1337;SetUserVar=mirvol_shell=");
  const auto cwd = first.find("\x1b]7;file://localhost" + home_.path().string() + "\a");
  const auto prompt = first.find(kPromptStart);
  ASSERT_NE(var, std::string::npos) << first;
  ASSERT_NE(cwd, std::string::npos) << first;
  EXPECT_LT(var, cwd);
  EXPECT_LT(cwd, prompt);
  const auto owner = testing::user_var_reports(first, "mirvol_shell");
  ASSERT_FALSE(owner.empty());
  EXPECT_TRUE(owner[0].starts_with("zsh:")) << owner[0];

  const std::string state = run(*shell, "print -r -- \"Z=$ZDOTDIR E=$USER_ENV_LOADED R=$USER_RC_LOADED T=${TIVASK_ZSH_INTEGRATION-unset}\"");
  EXPECT_NE(state.find("Z=" + user_dir.string() + " E=yes R=yes T=unset"), std::string::npos) << state;
  // Programs started from the shell do not inherit the bootstrap's variables.
  const std::string child = run(*shell, "print -r -- \"N=$(env | grep -c '^TIVASK_')\"");
  EXPECT_NE(child.find("N=0\r\n"), std::string::npos) << child;

  const std::string failed = run(*shell, "false");
  EXPECT_NE(failed.find("\x1b]133;C\a"), std::string::npos) << failed;
  EXPECT_NE(failed.find("\x1b]133;D;1\a"), std::string::npos) << failed;
  const auto reports = testing::user_var_reports(failed, "mirvol_command");
  ASSERT_EQ(reports.size(), 1u) << failed;
  EXPECT_TRUE(reports[0].ends_with("\nfalse"));
}

TEST_F(ZshBootstrap, WithoutAUserZdotdirTheHomeFilesLoadAndZdotdirIsUnset) {
  tivask::testing::write_file(home_ / ".zshrc", "USER_RC_LOADED=home\n");
  auto shell = start(std::nullopt);
  const std::string state = run(*shell, "print -r -- \"Z=${ZDOTDIR-unset} R=$USER_RC_LOADED\"");
  EXPECT_NE(state.find("Z=unset R=home"), std::string::npos) << state;
  const std::string encoded = run(*shell, "mkdir 'x y%' && cd 'x y%'");
  EXPECT_NE(encoded.find("\x1b]7;file://localhost" + home_.path().string() + "/x%20y%25\a"), std::string::npos)
      << encoded;
}

TEST_F(ZshBootstrap, NonInteractiveZshOnlyRestoresTheUsersZdotdir) {
  const fs::path user_dir = home_ / "zdot";
  fs::create_directories(user_dir);
  tivask::testing::write_file(user_dir / ".zshenv", "print -r -- user-env\n");
  tivask::testing::ScopedEnv config("MIRVOL_CONFIG_DIR", config_dir().string());
  const ShellCommand command = zsh_launch_command("/usr/bin/zsh", {}, user_dir.string());
  process::ProcessCommand script{
      "/usr/bin/zsh",
      {"-c", "print -r -- \"Z=$ZDOTDIR F=${+functions[_tivask_restore_zdotdir]} T=${TIVASK_ZSH_INTEGRATION-unset}\""}};
  script.env = testing::shell_test_env(home_.path().string(), config_dir().string());
  for (const auto& [name, value] : command.env) script.env[name] = value;
  script.clear_env = true;
  auto output = process::run_process_capture(script, std::chrono::seconds(10), 4096, {});
  ASSERT_TRUE(output.has_value()) << output.error().what();
  EXPECT_EQ(*output, "user-env\nZ=" + user_dir.string() + " F=0 T=unset\n");
}

TEST_F(ZshBootstrap, FilesAreRewrittenOnlyWhenMissing) {
  tivask::testing::ScopedEnv config("MIRVOL_CONFIG_DIR", config_dir().string());
  auto dir = prepare_zsh_integration();
  ASSERT_TRUE(dir.has_value()) << dir.error().what();
  for (const char* name : {".zshenv", ".zprofile", ".zshrc"}) {
    EXPECT_EQ(tivask::testing::read_file(*dir / name).find('\r'), std::string::npos) << name;
  }
  fs::remove(*dir / ".zprofile");
  ASSERT_TRUE(prepare_zsh_integration().has_value());
  EXPECT_EQ(tivask::testing::read_file(*dir / ".zprofile"), zprofile_text());

  // Unchanged files are not touched by a later pane.
  tivask::testing::write_file(*dir / ".zshrc", "changed");
  const auto changed_time = fs::last_write_time(*dir / ".zshrc");
  ASSERT_TRUE(prepare_zsh_integration().has_value());
  EXPECT_EQ(fs::last_write_time(*dir / ".zshrc"), changed_time);
}

}  // namespace
}  // namespace tivask::shell
