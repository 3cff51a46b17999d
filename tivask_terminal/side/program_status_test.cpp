#include "tivask_terminal/side/program_status.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace tivask::terminal {
namespace {

AgentStateSet set(std::string id, AgentRunState state, std::optional<std::string> app = std::nullopt) {
  AgentStateSet s;
  s.id = std::move(id);
  s.state = state;
  s.app = std::move(app);
  return s;
}

std::vector<std::string> ids(const ProgramStatusStore& store) {
  std::vector<std::string> out;
  for (const auto& s : store.entries()) out.push_back(s.id);
  return out;
}

TEST(ProgramStatus, SetReplacesByIdAndRepeatsChangeNothing) {
  ProgramStatusStore store;
  EXPECT_FALSE(store.seen());
  EXPECT_TRUE(store.apply(set("a", AgentRunState::Working)));
  EXPECT_TRUE(store.seen());
  EXPECT_FALSE(store.apply(set("a", AgentRunState::Working)));
  EXPECT_TRUE(store.apply(set("b", AgentRunState::Working)));
  EXPECT_TRUE(store.apply(set("a", AgentRunState::Done)));
  EXPECT_EQ(ids(store), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(store.entries().back().state, AgentRunState::Done);
  EXPECT_FALSE(store.apply(AgentStateQuery{}));

  // The very first report of a pane counts as a change even when it repeats nothing.
  ProgramStatusStore fresh;
  EXPECT_TRUE(fresh.apply(AgentStateClear{"x"}));
  EXPECT_FALSE(fresh.apply(AgentStateClear{"x"}));
}

TEST(ProgramStatus, The257thIdEvictsTheOldest) {
  ProgramStatusStore store;
  for (int i = 0; i < 257; ++i) store.apply(set(fmt::format("id{}", i), AgentRunState::Working));
  ASSERT_EQ(store.entries().size(), 256u);
  EXPECT_EQ(store.entries().front().id, "id1");
  EXPECT_EQ(store.entries().back().id, "id256");
}

TEST(ProgramStatus, ClearTakesAnIdAndItsChildren) {
  ProgramStatusStore store;
  for (const auto* id : {"a", "a/x", "ab", "b"}) store.apply(set(id, AgentRunState::Working));
  EXPECT_TRUE(store.apply(AgentStateClear{"a"}));
  EXPECT_EQ(ids(store), (std::vector<std::string>{"ab", "b"}));
  EXPECT_FALSE(store.apply(AgentStateClear{"zz"}));
  EXPECT_TRUE(store.apply(AgentStateClear{""}));
  EXPECT_TRUE(store.entries().empty());
}

TEST(ProgramStatus, PromptsPruneAndCommandsAcknowledge) {
  ProgramStatusStore store;
  store.apply(set("idle", AgentRunState::Idle));
  store.apply(set("work", AgentRunState::Working));
  store.apply(set("wait", AgentRunState::Blocked));
  store.apply(set("done", AgentRunState::Done));
  store.apply(set("fail", AgentRunState::Error));
  EXPECT_TRUE(store.prune_for_prompt());
  EXPECT_EQ(ids(store), (std::vector<std::string>{"done", "fail"}));
  EXPECT_FALSE(store.prune_for_prompt());
  EXPECT_TRUE(store.acknowledge_finished());
  EXPECT_FALSE(store.acknowledge_finished());
  EXPECT_TRUE(store.entries().front().acknowledged);
  // The same done report again is a new, unacknowledged entry.
  EXPECT_TRUE(store.apply(set("fail", AgentRunState::Error)));
  EXPECT_TRUE(store.apply(set("done", AgentRunState::Done)));
  EXPECT_FALSE(store.entries().back().acknowledged);

  EXPECT_TRUE(store.clear_all());
  EXPECT_FALSE(store.seen());
  EXPECT_FALSE(store.clear_all());
}

TEST(ProgramStatus, AppsResolveThroughAncestors) {
  ProgramStatusStore store;
  store.apply(set("a", AgentRunState::Working, "tool-a"));
  store.apply(set("a/b", AgentRunState::Working));
  const ProgramStatus child{.id = "a/b/c"};
  EXPECT_EQ(store.resolve_app(child), "tool-a");
  EXPECT_EQ(store.resolve_app(ProgramStatus{.id = "x/y", .app = "own"}), "own");
  EXPECT_EQ(store.resolve_app(ProgramStatus{.id = "x/y"}), std::nullopt);
  store.apply(set("", AgentRunState::Idle, "root"));
  EXPECT_EQ(store.resolve_app(ProgramStatus{.id = "x/y"}), "root");
  EXPECT_EQ(store.resolve_app(ProgramStatus{.id = ""}), std::nullopt);
}

}  // namespace
}  // namespace tivask::terminal
