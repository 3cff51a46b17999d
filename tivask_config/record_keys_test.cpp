#include <gtest/gtest.h>

#include "tivask_config/agent_ready_results.h"
#include "tivask_config/agent_rule_keys.h"
#include "tivask_config/plugin_manifest_keys.h"

namespace tivask::config {
namespace {

TEST(RecordKeys, PluginManifestAndCommandKeys) {
  for (std::size_t i = 0; i < std::size(kPluginManifestKeys); ++i) EXPECT_EQ(plugin_manifest_key(kPluginManifestKeys[i]), i);
  for (std::size_t i = 0; i < std::size(kPluginCommandKeys); ++i) EXPECT_EQ(plugin_command_key(kPluginCommandKeys[i]), i);
  EXPECT_EQ(plugin_manifest_key("Name").error().what(),
            "unknown field `Name`, expected one of `manifest_version`, `api_version`, `id`, `name`, `version`, `entry`, "
            "`permissions`, `themes`, `commands`");
  EXPECT_EQ(plugin_command_key("description").error().what(),
            "unknown field `description`, expected one of `id`, `title`, `method`, `handler`, `params`, `output`");
}

TEST(RecordKeys, AgentRuleKeys) {
  EXPECT_EQ(manifest_key("rules"), 4u);
  EXPECT_EQ(manifest_key("rule").error().what(),
            "unknown field `rule`, expected one of `id`, `aliases`, `identity`, `shared_rule_region`, `rules`");
  EXPECT_EQ(rule_own_key("priority"), 2u);
  EXPECT_EQ(rule_own_key("contains"), std::nullopt);  // belongs to the gate
  EXPECT_EQ(rule_own_key("Region"), std::nullopt);
  EXPECT_EQ(gate_key("contains"), 0u);
  EXPECT_EQ(gate_key("Region").error().what(),
            "unknown field `Region`, expected one of `contains`, `regex`, `line_regex`, `all`, `any`, `not`");
  EXPECT_EQ(gate_key("").error().what(),
            "unknown field ``, expected one of `contains`, `regex`, `line_regex`, `all`, `any`, `not`");
  EXPECT_EQ(gate_key_index(5), 5u);
  EXPECT_EQ(gate_key_index(6).error().what(), "invalid value: integer `6`, expected field index 0 <= i < 6");
  EXPECT_EQ(kDefaultRuleRegion, "whole_recent");
}

TEST(AgentReadyResults, AFailedWorkerStillGetsItsEntry) {
  std::vector<AgentReadyWorker<int>> workers;
  workers.push_back({"a", std::async(std::launch::async, [] { return 1; })});
  workers.push_back({"b", std::async(std::launch::async, []() -> int { throw std::runtime_error("boom"); })});
  workers.push_back({"c", std::async(std::launch::async, [] { return 3; })});
  auto results = gather_agent_ready_results(std::move(workers));
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].agent, "a");
  EXPECT_EQ(*results[0].outcome, 1);
  EXPECT_EQ(results[1].agent, "b");
  EXPECT_EQ(results[1].outcome.error().code, "orchestration_failed");
  EXPECT_EQ(results[1].outcome.error().what(), "agent ready worker panicked");
  EXPECT_EQ(*results[2].outcome, 3);
  EXPECT_TRUE(gather_agent_ready_results(std::vector<AgentReadyWorker<int>>{}).empty());
}

}  // namespace
}  // namespace tivask::config
