// The start-up sequence as users meet it: the program itself, run with
// arguments and environment, judged by its exit status and output.
#include "tivask_app/main/entry.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/test_support.h"
#include "tivask_app/main/handover/fake_runtime_owner.h"

extern char** environ;

namespace tivask::app {
namespace {

using ::testing::HasSubstr;
using tivask::testing::read_file;
using tivask::testing::TempDir;
using tivask::testing::write_file;

struct ProgramRun {
  int status = -1;
  std::string out, err;
};

class EntryFixture : public ::testing::Test {
 protected:
  TempDir dir;
  std::vector<std::string> env;

  void SetUp() override {
    // A private configuration folder, so no instance of the user's is reached.
    for (char** e = environ; *e; ++e) {
      const std::string entry(*e);
      // Not elevated, whoever runs the tests.
      if (entry.starts_with("SUDO_UID=") || entry.starts_with("PKEXEC_UID=")) continue;
      if (entry.starts_with("MIRVOL_") || entry.starts_with("TIVASK_") || entry.starts_with("XDG_RUNTIME_DIR="))
        continue;
      env.push_back(entry);
    }
    env.push_back("MIRVOL_CONFIG_DIR=" + (dir / "config").string());
    // The launch's log file lands here rather than in a shared folder.
    env.push_back("XDG_RUNTIME_DIR=" + dir.path().string());
  }

  ProgramRun run(const std::vector<std::string>& args) {
    const std::string program = std::string(MIRVOL_BINARY_DIR) + "/bin/mirvol";
    std::vector<std::string> argv_strings{program};
    argv_strings.insert(argv_strings.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (auto& a : argv_strings) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const auto out = dir / "stdout";
    const auto err = dir / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    ProgramRun r;
    if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    r.out = read_file(out);
    r.err = read_file(err);
    return r;
  }

  // A stand-in git on PATH that prints the given variables.
  void fake_git_printing(const std::string& variables) {
    std::filesystem::create_directories(dir / "bin");
    write_file(dir / "bin" / "git", "#!/bin/bash\necho \"" + variables + "\"\n");
    std::filesystem::permissions(dir / "bin" / "git", std::filesystem::perms(0755));
    for (auto& e : env)
      if (e.starts_with("PATH=")) e = "PATH=" + (dir / "bin").string() + ":" + e.substr(5);
  }
};

TEST_F(EntryFixture, HelpAndVersionGoToStandardOutput) {
  auto help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Mirvol — a GPU-accelerated terminal emulator\n"));
  EXPECT_THAT(help.out, HasSubstr("  setup-ai     Install (or --remove) AI hooks"));
  EXPECT_EQ(help.err, "");
  auto version = run({"-V"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(std::regex_match(version.out, std::regex(R"(Mirvol \d+\.\d+\.\d+ \(\w+\)\n)"))) << version.out;
}

TEST_F(EntryFixture, UsageErrorsEndWithStatusTwo) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"-q", "-v"}, {"--internal-codex-session-worker", "x"}, {"tab"}}) {
    auto r = run(args);
    EXPECT_EQ(r.status, 2) << args.front();
    EXPECT_EQ(r.out, "") << args.front();
  }
}

TEST_F(EntryFixture, InvalidOptionOverridesAreReportedOnceAndSkipped) {
  auto r = run({"-o", "=bad", "-o", "cursor.style=\"Beam\"", "--working-directory", "/"});
  // No window in this build: the launch ends after every step before it.
  EXPECT_EQ(r.status, 1);
  std::size_t count = 0;
  for (std::size_t at = 0; (at = r.err.find("Ignoring invalid CLI option '=bad': ", at)) != std::string::npos; ++at)
    ++count;
  EXPECT_EQ(count, 1u) << r.err;
  EXPECT_THAT(r.err, ::testing::Not(HasSubstr("cursor.style")));
  EXPECT_THAT(r.err, HasSubstr("Error: \"the Mirvol window is not available yet\"\n"));
}

TEST_F(EntryFixture, EnvironmentTwinsReachChildren) {
  fake_git_printing("$MIRVOL_FOO $TIVASK_FOO");
  env.push_back("MIRVOL_FOO=1");
  env.push_back("TIVASK_FOO=2");
  EXPECT_EQ(run({"view", "--type", "git", "--plain", "--", "git"}).out, "1 1\n");
  env.pop_back();
  env.pop_back();
  env.push_back("TIVASK_FOO=2");
  EXPECT_EQ(run({"view", "--type", "git", "--plain", "--", "git"}).out, "2 2\n");
}

TEST_F(EntryFixture, BootTraceIsTheFirstLine) {
  env.push_back("TIVASK_BOOT_TRACE=");
  auto r = run({"--bogus"});
  EXPECT_TRUE(std::regex_search(r.err, std::regex(R"(^\[boot \+ {4}0\.\dms\] main enter\n)"))) << r.err;
}

TEST_F(EntryFixture, SecondLaunchHandsOverToTheRunningInstance) {
  struct Case {
    std::string settings, method;
  };
  for (const auto& c : std::vector<Case>{{"", "tab.new"},
                                         {"windowing_behavior=use_existing\n", "tab.new"},
                                         {"windowing_behavior=use_new\n", "window.create"}}) {
    testing::FakeOwner owner(testing::owner_replying([](const std::string& id) { return testing::ok_reply(id); }));
    std::filesystem::create_directories(dir / "config");
    write_file(dir / "config" / "mirvol_settings.txt", c.settings);
    write_file(dir / "config" / "runtime.port", owner.port_file_text());
    std::filesystem::permissions(dir / "config" / "runtime.port", std::filesystem::perms(0600));
    auto r = run({"--working-directory", dir.path().string()});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto lines = owner.lines();
    ASSERT_EQ(lines.size(), 2u);
    const auto request = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(request["method"], c.method);
    EXPECT_EQ(request["params"]["cwd"], dir.path().string());
  }
}

// The sequence itself, with its neighbours replaced.
struct SequenceRecorder {
  std::vector<std::string> steps;
  bool migration_fails = false;

  EntryServices services() {
    EntryServices s = default_entry_services();
    s.migrate_legacy_data = [this]() -> Status {
      steps.push_back("migrate");
      if (migration_fails) return fail(Error::other("Could not migrate Tivask data from a to b: denied"));
      return {};
    };
    s.install_panic_hook = [this] { steps.push_back("panic hook"); };
    return s;
  }
};

TEST(EntrySequence, UsageErrorsComeBeforeTheMigration) {
  SequenceRecorder r;
  EXPECT_EQ(run_entry({"--bogus"}, "0.0.0 (x)", r.services()), 2);
  EXPECT_EQ(run_entry({"-V"}, "0.0.0 (x)", r.services()), 0);
  EXPECT_TRUE(r.steps.empty());
}

TEST(EntrySequence, AFailedMigrationStopsEverySubcommand) {
  SequenceRecorder r;
  r.migration_fails = true;
  EXPECT_EQ(run_entry({"config", "check"}, "0.0.0 (x)", r.services()), 1);
  EXPECT_EQ(r.steps, std::vector<std::string>{"migrate"});
}

TEST(EntrySequence, MigrationThenPanicHookThenTheHandler) {
  SequenceRecorder r;
  r.migration_fails = false;
  auto s = r.services();
  s.config.find_config_file = [&r](const auto&) -> Result<std::optional<config::ConfigFile>> {
    r.steps.push_back("config check");
    return std::nullopt;
  };
  s.config.apply_config_file = [](const config::ConfigFile&) -> Result<std::vector<std::filesystem::path>> {
    return std::vector<std::filesystem::path>{};
  };
  EXPECT_EQ(run_entry({"config", "check"}, "0.0.0 (x)", s), 1);
  EXPECT_EQ(r.steps, (std::vector<std::string>{"migrate", "panic hook", "config check"}));
}

TEST_F(EntryFixture, ConfigInitWritesTheTemplateOnceWithoutForce) {
  env.push_back("LC_ALL=en_US.UTF-8");
  const auto target = dir / "config" / "mirvol.luau";
  auto first = run({"config", "init"});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, "Wrote Luau configuration: " + target.string() + "\n");
  const std::string text = read_file(target);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 101);
  EXPECT_EQ(text.size(), 3774u);
  auto second = run({"config", "init"});
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.err, "Unable to write Luau configuration: configuration already exists at " + target.string() +
                            "; use --force to back it up and replace it\n");
  EXPECT_EQ(read_file(target), text);
}

TEST_F(EntryFixture, ConfigCheckListsTheImportedModules) {
  const auto config = dir / "config";
  std::filesystem::create_directories(config);
  write_file(config / "a.toml", "[scrolling]\nhistory = 5000\n");
  write_file(config / "b.toml", "[window]\nopacity = 0.9\n");
  write_file(config / "mirvol.toml", "[general]\nimport = [\"a.toml\", \"b.toml\"]\n");
  auto valid = run({"config", "check"});
  EXPECT_EQ(valid.status, 0) << valid.err;
  EXPECT_EQ(valid.out, "Configuration is valid: " + (config / "mirvol.toml").string() + "\n  module: " +
                           (config / "a.toml").string() + "\n  module: " + (config / "b.toml").string() + "\n");
  write_file(config / "bad.toml", "[scrolling\nhistory = 1\n");
  auto invalid = run({"config", "check", "--config-file", (config / "bad.toml").string()});
  EXPECT_EQ(invalid.status, 1) << invalid.out;
  EXPECT_TRUE(invalid.err.starts_with((config / "bad.toml").string() + ": ")) << invalid.err;
  env.push_back("MIRVOL_CONFIG_FILE=" + (dir / "x.json").string());
  auto unsupported = run({"config", "check"});
  EXPECT_EQ(unsupported.status, 1);
  EXPECT_EQ(unsupported.err, "Configuration discovery failed: unsupported configuration extension for " +
                                 (dir / "x.json").string() + " (expected .luau, .lua, .toml, .yml, or .yaml)\n");
}

TEST_F(EntryFixture, ConfigCheckWithoutAnyConfiguration) {
  env.push_back("HOME=" + (dir / "home").string());
  env.push_back("XDG_CONFIG_HOME=" + (dir / "xdg").string());
  auto none = run({"config", "check"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "No Tivask configuration file was found.\n");
}

TEST_F(EntryFixture, MigrateConvertsLegacyYaml) {
  const auto config = dir / "config";
  std::filesystem::create_directories(config);
  write_file(config / "mirvol.yml", "live_config_reload: true\n");
  auto r = run({"migrate", "--config-file", (config / "mirvol.yml").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(read_file(config / "mirvol.toml"), "[general]\nlive_config_reload = true\n");
}

TEST_F(EntryFixture, NotYetAvailableSubcommandsSaySo) {
  auto ctl = run({"ctl", "describe"});
  EXPECT_EQ(ctl.status, 1);
  EXPECT_EQ(ctl.err, "Error: \"mirvol ctl is not available yet\"\n");
  auto ssh = run({"ssh", "devbox"});
  EXPECT_EQ(ssh.status, 1);
  EXPECT_EQ(ssh.err, "mirvol ssh: not available yet\n");
}

TEST(EntryFailure, RendersTheMessageQuoted) {
  EXPECT_EQ(failure_debug_text(Error::other("a \"b\"\\\n")), R"("a \"b\"\\\n")");
}

}  // namespace
}  // namespace tivask::app
