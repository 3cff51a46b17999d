#include "tivask_terminal/side/agent_state.h"

#include <gtest/gtest.h>

#include "base/base64.h"

namespace tivask::terminal {
namespace {

AgentStateSet set_of(std::string_view text) {
  const auto report = parse_agent_state(text);
  EXPECT_TRUE(report && std::holds_alternative<AgentStateSet>(*report)) << text;
  return report && std::holds_alternative<AgentStateSet>(*report) ? std::get<AgentStateSet>(*report) : AgentStateSet{};
}

TEST(AgentState, SetReports) {
  auto blocked = set_of("state=blocked:kind=question:progress=40:id=a/b");
  EXPECT_EQ(blocked.id, "a/b");
  EXPECT_EQ(blocked.state, AgentRunState::Blocked);
  EXPECT_EQ(blocked.kind, AgentWaitKind::Question);
  EXPECT_EQ(blocked.progress, 40);

  auto done = set_of("state=done:kind=question:progress=40:id=a/b");
  EXPECT_EQ(done.kind, std::nullopt);
  EXPECT_EQ(done.progress, std::nullopt);

  auto full = set_of(" app = claude-code : title=" + base64_encode("Fix tests") + ":msg=" + base64_encode("héllo") +
                     ":state=working:progress=101");
  EXPECT_EQ(full.app, "claude-code");
  EXPECT_EQ(full.title, "Fix tests");
  EXPECT_EQ(full.msg, "héllo");
  EXPECT_EQ(full.progress, std::nullopt);
  EXPECT_EQ(full.id, "");

  // A later field replaces an earlier one; a bad app value makes it absent.
  EXPECT_EQ(set_of("state=idle:state=error").state, AgentRunState::Error);
  EXPECT_EQ(set_of("app=x:app=a!b:state=idle").app, "x");  // "!" skips the field
  EXPECT_EQ(set_of("app=x:app=a,b:state=idle").app, std::nullopt);
  EXPECT_EQ(set_of("app=x y:state=idle").app, std::nullopt);
  EXPECT_EQ(set_of("app=ok:app=x y:state=idle").app, "ok");
  EXPECT_EQ(set_of("title=YQ:state=idle").title, "a");  // padding optional
  EXPECT_EQ(set_of("title=a!b:state=idle").title, std::nullopt);
  EXPECT_EQ(set_of("noequals:Upper=1:state=idle").state, AgentRunState::Idle);
}

TEST(AgentState, QueriesAndClears) {
  EXPECT_EQ(parse_agent_state("  ?\t"), AgentStateReport(AgentStateQuery{}));
  EXPECT_EQ(parse_agent_state("state=clear:id=a"), AgentStateReport(AgentStateClear{"a"}));
  EXPECT_EQ(parse_agent_state("state=clear"), AgentStateReport(AgentStateClear{""}));
}

TEST(AgentState, MalformedReportsGiveNothing) {
  const std::string cases[] = {
      "?x",
      "id=a//b:state=done",
      "id=:state=done",
      "id=" + std::string(33, 'a') + ":state=done",
      "id=a/b/c/d/e/f/g/h/i:state=done",
      std::string(17, 'k') + "=1:state=done",
      "title=" + base64_encode("a\tb") + ":state=done",
      "title=" + base64_encode("\xc2\x85") + ":state=done",
      "title=" + base64_encode(std::string(193, 'a')) + ":state=done",
      "msg=" + base64_encode(std::string(2049, 'a')) + ":state=done",
      "app=" + std::string(33, 'a') + ":state=done",
      "state=sleeping",
      "id=a",
      "",
  };
  for (const auto& text : cases) EXPECT_EQ(parse_agent_state(text), std::nullopt) << text;
}

}  // namespace
}  // namespace tivask::terminal
