#pragma once
// Agent state reports (OSC 7501): a program tells the pane what its agent is
// doing, or asks which states the terminal understands.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tivask::terminal {

enum class AgentRunState : uint8_t { Idle = 0, Working = 1, Done = 2, Blocked = 3, Error = 4 };
enum class AgentWaitKind : uint8_t { Permission = 0, Question = 1, Auth = 2 };

struct AgentStateQuery {
  bool operator==(const AgentStateQuery&) const = default;
};
struct AgentStateClear {
  std::string id;
  bool operator==(const AgentStateClear&) const = default;
};
struct AgentStateSet {
  std::string id;
  std::optional<std::string> app;
  std::optional<std::string> title;
  std::optional<std::string> msg;
  std::optional<uint8_t> progress;
  std::optional<AgentWaitKind> kind;
  AgentRunState state = AgentRunState::Idle;
  bool operator==(const AgentStateSet&) const = default;
};

using AgentStateReport = std::variant<AgentStateQuery, AgentStateClear, AgentStateSet>;

// The report in the text after "7501;", or none when it is malformed.
std::optional<AgentStateReport> parse_agent_state(std::string_view text);

}  // namespace tivask::terminal
