#include "tivask_terminal/process/captured_process.h"

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask::process {
namespace {

using namespace std::chrono_literals;

ProcessCommand sh(std::string script) { return ProcessCommand{"sh", {"-c", std::move(script)}}; }

// True when `pid` no longer runs (gone, or a zombie waiting for init).
bool process_gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return true;
  std::string line;
  std::getline(stat, line);
  const auto close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

bool wait_until_gone(pid_t pid) {
  for (int i = 0; i < 200; ++i) {
    if (process_gone(pid)) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

TEST(CapturedProcess, OutcomesOfFinishedChildren) {
  struct Case {
    const char* script;
    std::uint64_t limit;
    bool ok;
    std::string output_or_message;
  };
  const Case cases[] = {
      {"printf 'a\\0b'; echo err >&2", 100, true, std::string("a\0b", 3)},
      {"printf 1234", 4, true, "1234"},
      {"exit 3", 100, false, "Process probe exited with exit code: 3"},
      {"kill -9 $$", 100, false, "Process probe exited with signal: 9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    auto result = run_process_capture(sh(c.script), 5s, c.limit, {});
    ASSERT_EQ(result.has_value(), c.ok) << (result ? *result : result.error().what());
    if (c.ok) {
      EXPECT_EQ(*result, c.output_or_message);
    } else {
      EXPECT_EQ(result.error().what(), c.output_or_message);
      EXPECT_EQ(result.error().kind, ErrorKind::other);
    }
  }
}

TEST(CapturedProcess, OutputPastTheLimitIsAnError) {
  // Caught while running it is the limit error; finished before the next
  // poll it is invalid data. Both refuse the output.
  auto result = run_process_capture(sh("head -c 5000 /dev/zero"), 5s, 4096, {});
  ASSERT_FALSE(result.has_value());
  const bool limit = result.error().what() == probe_limit_error().what();
  const bool invalid = result.error().kind == ErrorKind::invalid_data;
  EXPECT_TRUE(limit || invalid) << result.error().what();
}

TEST(CapturedProcess, EndlessOutputIsStoppedAtTheLimit) {
  auto result = run_process_capture(sh("yes"), 30s, 4096, {});
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().what(), "Process probe exceeded its time or output limit");
}

TEST(CapturedProcess, TimeLimitKillsTheChildAndItsGrandchildren) {
  testing::TempDir dir;
  const auto pid_file = dir / "grandchild";
  const auto started = std::chrono::steady_clock::now();
  auto result = run_process_capture(sh("sleep 30 & echo $! > '" + pid_file.string() + "'; sleep 30"), 10s, 4096, {});
  const auto elapsed = std::chrono::steady_clock::now() - started;
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().what(), "Process probe exceeded its time or output limit");
  EXPECT_GE(elapsed, 10s);
  const pid_t grandchild = std::stoi(testing::read_file(pid_file));
  EXPECT_TRUE(wait_until_gone(grandchild));
}

TEST(CapturedProcess, GrandchildLeftRunningIsKilledWhenTheChildEnds) {
  testing::TempDir dir;
  const auto pid_file = dir / "grandchild";
  auto result = run_process_capture(sh("sleep 30 >/dev/null & echo $! > '" + pid_file.string() + "'; echo done"), 5s,
                                    4096, {});
  ASSERT_TRUE(result.has_value()) << result.error().what();
  EXPECT_EQ(*result, "done\n");
  EXPECT_TRUE(wait_until_gone(std::stoi(testing::read_file(pid_file))));
}

TEST(CapturedProcess, CancelBeforeStartRunsNothing) {
  testing::TempDir dir;
  const auto marker = dir / "ran";
  auto result = run_process_capture(sh("touch '" + marker.string() + "'"), 5s, 100, [] { return true; });
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().kind, ErrorKind::interrupted);
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(CapturedProcess, CancelWhileRunningStopsTheChild) {
  const auto started = std::chrono::steady_clock::now();
  auto result = run_process_capture(sh("sleep 30"), 30s, 100,
                                    [&] { return std::chrono::steady_clock::now() - started > 100ms; });
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().kind, ErrorKind::interrupted);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
}

TEST(CapturedProcess, InputReachesTheChildAndEmptyInputIsNull) {
  auto echoed = run_process_with_input(ProcessCommand{"cat"}, "line one\nline two", 5s, 100, {});
  ASSERT_TRUE(echoed.has_value()) << echoed.error().what();
  EXPECT_EQ(*echoed, "line one\nline two");
  auto empty = run_process_with_input(ProcessCommand{"cat"}, "", 5s, 100, {});
  ASSERT_TRUE(empty.has_value()) << empty.error().what();
  EXPECT_EQ(*empty, "");
}

TEST(CapturedProcess, CommandEnvironmentAndDirectoryApply) {
  testing::TempDir dir;
  ProcessCommand command = sh("printf '%s|%s|%s' \"$PROBE_VALUE\" \"$(pwd)\" \"${HOME-unset}\"");
  command.env["PROBE_VALUE"] = "x y";
  command.env["PATH"] = "/usr/bin:/bin";
  command.clear_env = true;
  command.working_directory = dir.path();
  auto result = run_process_capture(command, 5s, 4096, {});
  ASSERT_TRUE(result.has_value()) << result.error().what();
  EXPECT_EQ(*result, "x y|" + std::filesystem::canonical(dir.path()).string() + "|unset");
}

TEST(CapturedProcess, MissingProgramIsAStartError) {
  auto result = run_process_capture(ProcessCommand{"mirvol-no-such-program"}, 5s, 100, {});
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().kind, ErrorKind::not_found);
  auto bad_dir = ProcessCommand{"true"};
  bad_dir.working_directory = "/nonexistent/folder";
  auto chdir_failed = run_process_capture(bad_dir, 5s, 100, {});
  ASSERT_FALSE(chdir_failed.has_value());
  EXPECT_NE(chdir_failed.error().what().find("No such file"), std::string::npos) << chdir_failed.error().what();
}

TEST(CapturedProcess, ChildHasNoControllingTerminal) {
  auto result = run_process_capture(sh("if ( : </dev/tty ) 2>/dev/null; then echo tty; else echo none; fi"), 5s,
                                    100, {});
  ASSERT_TRUE(result.has_value()) << result.error().what();
  EXPECT_EQ(*result, "none\n");
}

}  // namespace
}  // namespace tivask::process
