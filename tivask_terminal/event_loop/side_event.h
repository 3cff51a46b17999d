#pragma once
// Sequences of a shell's output that the program handles beside the parser
// (shell marks, user variables, notifications, agent states, hook relay
// messages, queries). The scanner reports each with the offset in the batch
// where its sequence ends; the parser still sees every byte.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tivask_terminal/side/agent_state.h"
#include "tivask_terminal/side/view_message.h"
#include "tivask_terminal/side/zmodem.h"
#include "tivask_terminal/sync/event_mailbox.h"
#include "tivask_terminal/tty/window_size.h"

namespace tivask::terminal {

class Term;

namespace side {
struct WorkingDirectory {
  std::string path;
};
struct PromptStart {};
struct InputStart {};
struct CommandExecuted {};
struct CommandFinished {
  std::optional<std::int32_t> exit_code;
};
struct UserVariable {
  std::string name;
  std::string value;
};
struct Notification {
  std::string text;
};
struct Progress {
  std::uint8_t state = 0;
  std::optional<std::uint8_t> progress;
};
struct AgentStateQuery {};
// A set or clear report for the program-status store.
struct AgentStateReport {
  terminal::AgentStateReport report;
};
struct FullReset {};
struct HookRelay {
  std::string token;
  std::string body;
};
struct CellSizeQuery {};
// A message of a program that streams inline content.
struct InlineView {
  ViewMessage message;
};
// A query the scanner answers itself; the reply goes back to the shell.
struct ReadyReply {
  std::string text;
};
// Work of a module the loop knows nothing of (images, inline views), done at
// the sequence's position with the terminal locked. The bytes it returns are
// fed to the parser right there (an image leaves its placeholder so).
struct TerminalAction {
  std::function<std::string(Term&)> run;
};
}  // namespace side

using SideEventKind =
    std::variant<side::WorkingDirectory, side::PromptStart, side::InputStart, side::CommandExecuted,
                 side::CommandFinished, side::UserVariable, side::Notification, side::Progress, side::AgentStateQuery,
                 side::AgentStateReport, side::FullReset, side::HookRelay, side::CellSizeQuery, side::ReadyReply,
                 side::TerminalAction, side::InlineView>;

struct SideEvent {
  std::size_t end = 0;  // offset in the batch just past the sequence
  SideEventKind kind;
};

// The side channels of one pane's output. Partial sequences carry over
// between batches inside the implementation.
class OutputSideChannels {
 public:
  virtual ~OutputSideChannels() = default;

  virtual std::vector<SideEvent> scan(std::string_view batch) = 0;
  virtual std::optional<ZmodemDirection> detect_zmodem(std::string_view batch) = 0;

  // Terminal-side effects of the marks (agent states, reading marks). Called
  // with the terminal locked; `grid_current` is false while a synchronized
  // update holds output back. Returns true when the agent-state list changed.
  virtual bool prompt_start(Term& term, bool grid_current) = 0;
  virtual void input_start(Term& term, bool grid_current) = 0;
  virtual bool command_executed(Term& term, bool grid_current) = 0;
  virtual void command_finished(Term& term, bool grid_current, std::optional<std::int32_t> exit_code) = 0;
  virtual bool apply_agent_report(Term& term, const terminal::AgentStateReport& report) = 0;
  // Whether any agent has reported a state (progress reports stop then).
  virtual bool agent_reported(const Term& term) const = 0;
  // Returns true when the agent list had its reported mark.
  virtual bool full_reset(Term& term) = 0;
  // Drops agents that had not finished; true when any was dropped.
  virtual bool shell_exited(Term& term) = 0;
  // After each batch and each ended synchronized update: release images no
  // view holds any more and announce placements that became displayable.
  virtual void after_batch(Term& term, const EventMailbox& mailbox) = 0;
  // The pane's latest window metrics (image geometry).
  virtual void window_size_changed(tty::WindowSize size) = 0;
};

// Finds nothing and changes nothing (tests, and output that needs no side
// channels).
class NoSideChannels : public OutputSideChannels {
 public:
  std::vector<SideEvent> scan(std::string_view) override { return {}; }
  std::optional<ZmodemDirection> detect_zmodem(std::string_view) override { return std::nullopt; }
  bool prompt_start(Term&, bool) override { return false; }
  void input_start(Term&, bool) override {}
  bool command_executed(Term&, bool) override { return false; }
  void command_finished(Term&, bool, std::optional<std::int32_t>) override {}
  bool apply_agent_report(Term&, const terminal::AgentStateReport&) override { return false; }
  bool agent_reported(const Term&) const override { return false; }
  bool full_reset(Term&) override { return false; }
  bool shell_exited(Term&) override { return false; }
  void after_batch(Term&, const EventMailbox&) override {}
  void window_size_changed(tty::WindowSize) override {}
};

}  // namespace tivask::terminal
