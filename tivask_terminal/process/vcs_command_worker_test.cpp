#include "tivask_terminal/process/vcs_command_worker.h"

#include <gtest/gtest.h>

#include <thread>

#include "testing/test_support.h"

namespace tivask::process {
namespace {

VcsOperation operation_running(std::string script, std::shared_ptr<VcsSharedState> state) {
  return VcsOperation{"sh", {"-c", std::move(script)}, "/", "Pull", "Pull failed", std::move(state)};
}

VcsResult run(const std::string& script) {
  auto state = std::make_shared<VcsSharedState>();
  state->busy = true;
  run_vcs_operation(operation_running(script, state));
  EXPECT_FALSE(state->busy);
  EXPECT_TRUE(state->done);
  return state->result.value_or(VcsResult{VcsResultKind::thread_start_failed, "no result"});
}

TEST(VcsCommandWorker, OutcomesOfCommands) {
  struct Case {
    const char* script;
    VcsResult result;
  };
  const Case cases[] = {
      {"echo fine; echo noise >&2", {VcsResultKind::finished, ""}},
      {"exit 1", {VcsResultKind::failed_silently, "Pull failed"}},
      {"printf '\\n  \\n\\t\\n' >&2; exit 1", {VcsResultKind::failed_silently, "Pull failed"}},
      {"printf '\\n  \\n  fatal: no remote\\nmore\\n' >&2; exit 128", {VcsResultKind::finished, "  fatal: no remote"}},
      {"printf 'bad \\377 byte\\n' >&2; exit 2", {VcsResultKind::finished, "bad \xef\xbf\xbd byte"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.script), c.result) << c.script;
  }
}

TEST(VcsCommandWorker, StartErrorNamesTheOperation) {
  auto state = std::make_shared<VcsSharedState>();
  run_vcs_operation(VcsOperation{"mirvol-no-such-vcs", {}, "/", "Fetch", "Fetch failed", state});
  ASSERT_TRUE(state->result.has_value());
  EXPECT_EQ(*state->result, (VcsResult{VcsResultKind::finished, "Fetch: No such file or directory"}));
}

TEST(VcsCommandWorker, GitCannotPromptForInput) {
  // Without a terminal or input, a command that would ask fails at once.
  EXPECT_EQ(run("read answer || { echo 'no input' >&2; exit 1; }"), (VcsResult{VcsResultKind::finished, "no input"}));
}

TEST(VcsCommandWorker, SecondStartWhileRunningChangesNothing) {
  tivask::testing::TempDir dir;
  auto state = std::make_shared<VcsSharedState>();
  const auto gate = dir / "go";
  ASSERT_TRUE(start_vcs_operation(operation_running(
      "while [ ! -e '" + gate.string() + "' ]; do sleep 0.01; done; echo first >&2; exit 1", state)));
  EXPECT_FALSE(start_vcs_operation(operation_running("echo second >&2; exit 1", state)));
  tivask::testing::write_file(gate, "");
  for (int i = 0; i < 500 && !state->done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(state->done);
  std::lock_guard lock(state->lock);
  EXPECT_EQ(state->result, (VcsResult{VcsResultKind::finished, "first"}));
}

}  // namespace
}  // namespace tivask::process
