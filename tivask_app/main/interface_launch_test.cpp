#include "tivask_app/main/interface_launch.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask::app {
namespace {

using tivask::testing::TempDir;

// Records what the launch asked of its services.
struct Recorder {
  std::vector<std::string> calls;
  std::optional<std::string> handover_cwd;
  std::optional<LaunchRequest> gui_request;
  bool handover_result = true;
  std::optional<bool> elevated = false;
  LaunchSettings settings;
  std::optional<std::string> shell_program;

  LaunchServices services() {
    LaunchServices s;
    s.is_elevated = [this] { return elevated; };
    s.load_settings = [this] { return settings; };
    s.shell_program = [this](const std::optional<std::string>&) { return shell_program; };
    s.validate_shell_id = [this](const std::string& id) -> Status {
      calls.push_back("validate " + id);
      if (id == "nope") return fail(Error::other("unknown shell id \"nope\"; available: bash"));
      return {};
    };
    s.init_logger = [this](const Options&) -> Result<std::filesystem::path> {
      calls.push_back("logger");
      return std::filesystem::path("/tmp/x.log");
    };
    s.handover_window_create = [this](const auto& cwd, const auto& shell) {
      calls.push_back("window.create " + shell.value_or("-"));
      handover_cwd = cwd;
      return handover_result;
    };
    s.handover_new_tab = [this](const auto& cwd, const auto& shell) {
      calls.push_back("tab.new " + shell.value_or("-"));
      handover_cwd = cwd;
      return handover_result;
    };
    s.start_wsl_warmup = [this](const auto&) { calls.push_back("warmup"); };
    s.run_gui = [this](LaunchRequest r) -> Status {
      calls.push_back("gui");
      gui_request = std::move(r);
      return {};
    };
    return s;
  }
};

TEST(InterfaceLaunch, HandsOverAPlainLaunchByTheWindowingSetting) {
  struct Case {
    WindowingBehavior behavior;
    std::string call;
  };
  for (const auto& c : std::vector<Case>{{WindowingBehavior::use_any_existing, "tab.new pwsh"},
                                         {WindowingBehavior::use_existing, "tab.new pwsh"},
                                         {WindowingBehavior::use_new, "window.create pwsh"}}) {
    Recorder r;
    r.settings.windowing_behavior = c.behavior;
    Options o;
    o.window_options.terminal_options.shell = "  pwsh ";
    EXPECT_TRUE(launch_interface(o, r.services()));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"logger", "validate pwsh", c.call}));
  }
}

TEST(InterfaceLaunch, CommandsAndElevatedLaunchesNeverHandOver) {
  Recorder with_command;
  Options o;
  o.window_options.terminal_options.command = {"htop"};
  EXPECT_TRUE(launch_interface(o, with_command.services()));
  EXPECT_EQ(with_command.calls, (std::vector<std::string>{"logger", "gui"}));
  EXPECT_EQ(with_command.gui_request->command, std::vector<std::string>{"htop"});

  for (const std::optional<bool> elevated : {std::optional<bool>(true), std::optional<bool>()}) {
    Recorder r;
    r.elevated = elevated;
    EXPECT_TRUE(launch_interface(Options{}, r.services()));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"logger", "warmup", "gui"}));
  }
}

TEST(InterfaceLaunch, UnconfirmedButHandledAndUnreachableOwners) {
  Recorder unreachable;
  unreachable.handover_result = false;
  EXPECT_TRUE(launch_interface(Options{}, unreachable.services()));
  EXPECT_EQ(unreachable.calls, (std::vector<std::string>{"logger", "tab.new -", "warmup", "gui"}));
}

TEST(InterfaceLaunch, FailuresEndTheLaunch) {
  Recorder daemon;
  Options o;
  o.daemon = true;
  auto r = launch_interface(o, daemon.services());
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "the legacy-only mode --daemon is unavailable in this build of Mirvol");
  EXPECT_TRUE(daemon.calls.empty());

  Recorder unknown;
  Options bad_shell;
  bad_shell.window_options.terminal_options.shell = "nope";
  r = launch_interface(bad_shell, unknown.services());
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "unknown shell id \"nope\"; available: bash");
  EXPECT_EQ(unknown.calls, (std::vector<std::string>{"logger", "validate nope"}));

  // Blank means no shell at all.
  Recorder blank;
  Options blank_shell;
  blank_shell.window_options.terminal_options.shell = "   ";
  EXPECT_TRUE(launch_interface(blank_shell, blank.services()));
  EXPECT_EQ(blank.calls.front(), "logger");
  EXPECT_EQ(blank.calls[1], "tab.new -");
}

TEST(InterfaceLaunch, WorkingDirectoryAndStartDirectory) {
  TempDir dir;
  TerminalOptions t;
  t.directory = dir.path().string() + "\"";
  EXPECT_EQ(working_directory_from_cli(t), dir.path());
  t.working_directory = "/elsewhere";
  EXPECT_EQ(working_directory_from_cli(t), "/elsewhere");

  EXPECT_EQ(resolve_start_directory("/home/me", true), "/home/me");
  EXPECT_FALSE(resolve_start_directory("/home/\"me", true));
  EXPECT_FALSE(resolve_start_directory(dir / "missing", false));
  EXPECT_EQ(resolve_start_directory(dir.path(), false), dir.path());

  Recorder wsl;
  Options o;
  o.window_options.terminal_options.command = {"C:\\Windows\\wsl.exe"};
  o.window_options.terminal_options.working_directory = "/home/me";
  EXPECT_TRUE(launch_interface(o, wsl.services()));
  EXPECT_EQ(wsl.gui_request->start_directory, "/home/me");
  Recorder cmd;
  o.window_options.terminal_options.command = {"cmd"};
  EXPECT_TRUE(launch_interface(o, cmd.services()));
  EXPECT_FALSE(cmd.gui_request->start_directory);

  // The hand-over sends the settings' start-up directory when none was given.
  Recorder settings_dir;
  settings_dir.settings.startup_directory = " " + dir.path().string() + " ";
  EXPECT_TRUE(launch_interface(Options{}, settings_dir.services()));
  EXPECT_EQ(settings_dir.handover_cwd, dir.path().string());
}

TEST(InterfaceLaunch, WslStem) {
  for (const std::string yes : {"wsl", "WSL.EXE", "C:\\x\\wsl.exe", "/usr/bin/wsl"}) EXPECT_TRUE(path_file_stem_is_wsl(yes)) << yes;
  for (const std::string no : {"wslg", "..", "cmd", ""}) EXPECT_FALSE(path_file_stem_is_wsl(no)) << no;
}

}  // namespace
}  // namespace tivask::app
