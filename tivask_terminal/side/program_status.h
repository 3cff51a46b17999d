#pragma once
// The latest agent and program state reports of a pane (OSC 7501), kept with
// the terminal state; the view copies it whenever it changes.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "tivask_terminal/side/agent_state.h"

namespace tivask::terminal {

struct ProgramStatus {
  std::string id;  // "a/b" is a child of "a"
  std::optional<std::string> app;
  std::optional<std::string> title;
  std::optional<std::string> msg;
  std::optional<uint8_t> progress;
  bool acknowledged = false;
  std::optional<AgentWaitKind> kind;
  AgentRunState state = AgentRunState::Idle;
  bool operator==(const ProgramStatus&) const = default;
};

class ProgramStatusStore {
 public:
  static constexpr std::size_t kMaxEntries = 256;

  // Each returns whether the store changed.
  bool apply(const AgentStateReport& report);
  // A new prompt: only finished (done, error) entries still hold.
  bool prune_for_prompt();
  // A new command ran: finished entries have been seen.
  bool acknowledge_finished();
  // Full reset: empties the store and forgets that any report came.
  bool clear_all();

  // The status's app, else that of its nearest ancestor that has one.
  std::optional<std::string> resolve_app(const ProgramStatus& status) const;

  const std::deque<ProgramStatus>& entries() const { return entries_; }
  // Whether any set or clear report has arrived.
  bool seen() const { return seen_; }

 private:
  std::deque<ProgramStatus> entries_;  // oldest first
  bool seen_ = false;
};

}  // namespace tivask::terminal
