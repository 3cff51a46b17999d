#include "tivask_terminal/shell/pane_environment.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/test_support.h"
#include "tivask_terminal/shell/wsl_arguments.h"
#include "tivask_terminal/tty/pty_test_support.h"

namespace tivask::shell {
namespace {

namespace fs = std::filesystem;
using tivask::testing::ScopedEnv;
using tivask::testing::TempDir;
using Args = std::vector<std::string>;

PtyOptions wsl_options(Args args, std::optional<fs::path> working_directory) {
  return PtyOptions{ShellCommand{"wsl.exe", std::move(args), {}}, std::move(working_directory), {}, false};
}

TEST(PaneEnvironment, TerminalVariablesAndRefresh) {
  TempDir dir;
  ScopedEnv terminfo("TERMINFO", (dir / "none").string());
  ScopedEnv dirs("TERMINFO_DIRS", std::nullopt);
  ScopedEnv home("HOME", dir.path().string());
  ScopedEnv legacy("GROK_FORCE_LEGACY_CONSOLE", std::nullopt);

  PtyOptions plain{ShellCommand{"/bin/bash", {}, {}}, std::nullopt, {{"term", "mine"}}, false};
  prepare_pane_environment(plain, {.refresh_environment = false}, {});
  EXPECT_EQ(plain.env, (EnvMap{{"term", "mine"},
                               {"TERM", "xterm-256color"},
                               {"COLORTERM", "truecolor"},
                               {"GROK_FORCE_LEGACY_CONSOLE", "0"}}));
  EXPECT_FALSE(plain.clear_env);

  // The refreshed environment holds the program's inherited TERM; the
  // pane's own TERM survives, an inherited one does not.
  PtyOptions own{std::nullopt, std::nullopt, {{"TERM", "vt100"}}, false};
  PaneEnvironmentServices services;
  services.refresh_environment = [](const EnvMap& pane) -> Result<EnvMap> {
    EnvMap env{{"TERM", "screen"}, {"COLORTERM", "24bit"}, {"PATH", "/bin"}};
    for (const auto& [k, v] : pane) env[k] = v;
    return env;
  };
  prepare_pane_environment(own, {}, services);
  EXPECT_TRUE(own.clear_env);
  EXPECT_EQ(own.env.at("TERM"), "vt100");
  EXPECT_EQ(own.env.at("COLORTERM"), "truecolor");
  EXPECT_EQ(own.env.at("PATH"), "/bin");

  PtyOptions failed{std::nullopt, std::nullopt, {{"A", "1"}}, false};
  services.refresh_environment = [](const EnvMap&) -> Result<EnvMap> { return fail(Error::other("unreadable")); };
  prepare_pane_environment(failed, {}, services);
  EXPECT_FALSE(failed.clear_env);
  EXPECT_EQ(failed.env.at("A"), "1");

  bool refreshed = false;
  services.refresh_environment = [&](const EnvMap& pane) -> Result<EnvMap> {
    refreshed = true;
    return pane;
  };
  PtyOptions off{};
  prepare_pane_environment(off, {.refresh_environment = false}, services);
  EXPECT_FALSE(refreshed);
}

TEST(PaneEnvironment, PreparedOptionsStartThePaneAsTheyStand) {
  TempDir dir;
  ScopedEnv terminfo("TERMINFO", (dir / "none").string());
  ScopedEnv dirs("TERMINFO_DIRS", std::nullopt);
  ScopedEnv inherited_term("TERM", "screen");
  struct Case {
    const char* name;
    EnvMap own;
    bool refresh;
    std::string output;
  };
  const Case cases[] = {
      {"terminal variables supplied", {}, false, "xterm-256color|truecolor|"},
      {"the pane's own TERM kept", {{"TERM", "vt100"}}, false, "vt100|truecolor|"},
      {"a refreshed environment loses the inherited TERM", {}, true, "xterm-256color|truecolor|/refreshed"},
  };
  PaneEnvironmentServices services;
  services.refresh_environment = [](const EnvMap& pane) -> Result<EnvMap> {
    EnvMap env{{"TERM", "screen"}, {"PATH", "/usr/bin:/bin"}, {"ONLY", "/refreshed"}};
    for (const auto& [k, v] : pane) env[k] = v;
    return env;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PtyOptions options{ShellCommand{"/bin/sh", {"-c", "printf '%s|%s|%s' \"$TERM\" \"$COLORTERM\" \"$ONLY\""}, {}},
                       std::nullopt, c.own, false};
    prepare_pane_environment(options, {.refresh_environment = c.refresh}, services);
    auto pty = tty::create_pty(options, tty::WindowSize{24, 80, 8, 16});
    ASSERT_TRUE(pty) << pty.error().what();
    EXPECT_EQ(tty::test::read_until_end(**pty), c.output);
  }
}

TEST(PaneEnvironment, WslStartDirectory) {
  TempDir dir;
  fs::create_directories(dir / "with space");
  struct Case {
    const char* name;
    Args args;
    std::optional<fs::path> working_directory;
    std::optional<std::string> startup_directory;
    Args expected_args;
    std::optional<fs::path> expected_working_directory;
  };
  const Case cases[] = {
      {"posix folder becomes --cd", {"-d", "Ubuntu"}, fs::path("/home/u"), std::nullopt,
       {"--cd", "/home/u", "-d", "Ubuntu"}, std::nullopt},
      {"home given already", {"~"}, std::nullopt, std::nullopt, {"~"}, std::nullopt},
      {"command keeps a host folder", {"-e", "htop"}, fs::path("C:\\work"), std::nullopt, {"-e", "htop"},
       fs::path("C:\\work")},
      {"host folder falls back to home", {}, fs::path("C:\\work"), std::nullopt, {"--cd", "~"}, fs::path("C:\\work")},
      {"configured folder with a blank", {}, std::nullopt, "  " + (dir / "with space").string() + " ",
       {"--cd", "\"" + (dir / "with space").string() + "\""}, std::nullopt},
      {"unresolvable configured folder", {}, std::nullopt, "relative/missing", {"--cd", "~"}, std::nullopt},
      {"--cd given with a posix folder", {"--cd", "/x"}, fs::path("/home/u"), std::nullopt, {"--cd", "/x"},
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto options = wsl_options(c.args, c.working_directory);
    apply_wsl_start_directory(options, c.startup_directory);
    EXPECT_EQ(options.shell->args, c.expected_args);
    EXPECT_EQ(options.working_directory, c.expected_working_directory);
  }
  PtyOptions not_wsl{ShellCommand{"/bin/bash", {}, {}}, fs::path("/home/u"), {}, false};
  apply_wsl_start_directory(not_wsl, std::nullopt);
  EXPECT_TRUE(not_wsl.shell->args.empty());
  EXPECT_EQ(not_wsl.working_directory, fs::path("/home/u"));
}

TEST(PaneEnvironment, WslArgumentHelpers) {
  const auto scan = scan_wsl_arguments({"--distribution=Deb", "-u", "root", "--shell-type", "login", "zsh", "-l"});
  EXPECT_EQ(scan.distribution, "Deb");
  EXPECT_EQ(scan.user, "root");
  EXPECT_EQ(scan.command, "zsh");
  EXPECT_EQ(scan_wsl_arguments({"--cd=/x", "--", "htop"}).command, "htop");
  EXPECT_TRUE(scan_wsl_arguments({"--cd=/x"}).start_directory_given);
  EXPECT_FALSE(scan_wsl_arguments({"-d"}).complete);
  EXPECT_EQ(wsl_args_with_start_directory("wsl", {"-d"}, "/x"), std::nullopt);
  EXPECT_EQ(wsl_args_with_start_directory("WSL.EXE", {"~", "--cd=/old"}, "/new"), (Args{"--cd", "/new"}));
  EXPECT_EQ(wsl_args_with_start_directory("wsl", {}, "/a\"b"), std::nullopt);
  EXPECT_EQ(wsl_args_with_start_directory("wsl", {}, "/a\x1b"), std::nullopt);
  EXPECT_EQ(wsl_args_with_start_directory("bash", {}, "/a"), std::nullopt);
}

TEST(PaneEnvironment, PosixAbsolutePaths) {
  struct Case {
    std::string bytes;
    bool accepted;
  };
  const Case cases[] = {{"/", true}, {"/home/u", true}, {"//server/share", false}, {"relative", false},
                        {"", false},  {"/a\tb", false},  {"/a\xc2\x85", false},     {"/\xff", false}};
  for (const auto& c : cases) EXPECT_EQ(as_posix_absolute_path(c.bytes).has_value(), c.accepted) << c.bytes;
}

TEST(PaneEnvironment, PowerShellLeavesWslShares) {
  ScopedEnv home("HOME", "/home/u");
  struct Case {
    const char* program;
    const char* directory;
    const char* expected;
  };
  const Case cases[] = {
      {"C:\\Tools\\pwsh.exe", "\\\\wsl.localhost\\Ubuntu\\home", "/home/u"},
      {"powershell", "\\\\?\\UNC\\WSL$\\Debian\\x", "/home/u"},
      {"cmd.exe", "\\\\wsl.localhost\\Ubuntu\\home", "\\\\wsl.localhost\\Ubuntu\\home"},
      {"pwsh", "\\\\fileserver\\share", "\\\\fileserver\\share"},
  };
  for (const auto& c : cases) {
    PtyOptions options{ShellCommand{c.program, {}, {}}, fs::path(c.directory), {}, false};
    powershell_unc_directory_fallback(options);
    EXPECT_EQ(options.working_directory, fs::path(c.expected)) << c.program << " " << c.directory;
  }
}

TEST(PaneEnvironment, ProxyNamesReachOnlyWslShells) {
  ScopedEnv wslenv("WSLENV", "PATH/l");
  PaneEnvironmentServices services;
  services.apply_proxy_environment = [](EnvMap& env) {
    env["http_proxy"] = "http://proxy:3128";
    return true;
  };
  auto wsl = wsl_options({"-e", "bash"}, std::nullopt);
  prepare_pane_environment(wsl, {.refresh_environment = false}, services);
  EXPECT_EQ(wsl.env.at("WSLENV"), "PATH/l:http_proxy:https_proxy:all_proxy");
  PtyOptions bash{ShellCommand{"/bin/bash", {}, {}}, std::nullopt, {}, false};
  prepare_pane_environment(bash, {.refresh_environment = false}, services);
  EXPECT_EQ(bash.env.at("http_proxy"), "http://proxy:3128");
  EXPECT_FALSE(bash.env.contains("WSLENV"));
}

}  // namespace
}  // namespace tivask::shell
