#include "tivask_terminal/event_loop/output_processing.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal {
namespace {

constexpr std::string_view kTarget = "tivask_terminal::event_loop";

void apply_user_variable(ShellIntegrationState& shell, const side::UserVariable& variable) {
  if (variable.name == "mirvol_shell") {
    if (shell.shell_name != variable.value) shell.pending_command.reset();
    shell.shell_name = variable.value;
  } else if (variable.name == "mirvol_command") {
    const auto newline = variable.value.find('\n');
    if (newline != std::string::npos && shell.shell_name &&
        std::string_view(variable.value).substr(0, newline) == *shell.shell_name) {
      shell.pending_command = variable.value.substr(newline + 1);
    } else {
      shell.pending_command.reset();
    }
  }
}

class SideEventHandler {
 public:
  SideEventHandler(OutputState& state, Term& term, const EventMailbox& mailbox)
      : state_(state), term_(term), mailbox_(mailbox) {}

  void operator()(side::WorkingDirectory& event) { post(event::WorkingDirectory{std::move(event.path)}); }
  void operator()(side::PromptStart&) {
    state_.shell.pending_command.reset();
    if (state_.side->prompt_start(term_)) status_changed();
  }
  void operator()(side::InputStart&) { state_.side->input_start(term_); }
  void operator()(side::CommandExecuted&) {
    if (state_.side->command_executed(term_)) status_changed();
    post(event::CommandStarted{});
  }
  void operator()(side::CommandFinished& event) {
    state_.side->command_finished(term_, event.exit_code);
    post(event::CommandFinished{event.exit_code});
  }
  void operator()(side::UserVariable& event) {
    apply_user_variable(state_.shell, event);
    post(event::UserVariable{std::move(event.name), std::move(event.value)});
  }
  void operator()(side::Notification& event) { post(event::Notification{std::move(event.text)}); }
  void operator()(side::Progress& event) {
    // Once an agent reports its state, that state is the pane's progress.
    if (!state_.side->agent_reported(term_)) post(event::Progress{event.state, event.progress});
  }
  void operator()(side::AgentStateQuery&) { post(event::PtyWrite{std::string(kAgentStateCapabilities)}); }
  void operator()(side::AgentStateReport& event) {
    if (state_.side->apply_agent_report(term_, event.report)) status_changed();
  }
  void operator()(side::FullReset&) {
    if (state_.side->full_reset(term_)) status_changed();
  }
  void operator()(side::HookRelay& event) {
    if (state_.hook_token && *state_.hook_token == event.token) post(event::HookMessage{std::move(event.body)});
  }
  void operator()(side::CellSizeQuery&) { state_.cell_size_query_pending = true; }
  void operator()(side::ReadyReply& event) { post(event::PtyWrite{std::move(event.text)}); }
  void operator()(side::TerminalAction& action) {
    if (!action.run) return;
    const auto bytes = action.run(term_);
    term_.advance(state_.processor, bytes);
    injected_ += bytes.size();
  }

  std::size_t injected() const { return injected_; }

 private:
  void post(TerminalEvent event) { mailbox_.push(std::move(event)); }
  // Status changes travel through the terminal's own sender, as the
  // terminal's other reports do.
  void status_changed() { term_.send_event(event::ProgramStatusChanged{}); }

  OutputState& state_;
  Term& term_;
  const EventMailbox& mailbox_;
  std::size_t injected_ = 0;
};

}  // namespace

std::string cell_size_reply(tty::WindowSize size) {
  return fmt::format("\x1b[6;{};{}t", std::max<unsigned>(size.cell_height, 1), std::max<unsigned>(size.cell_width, 1));
}

void answer_cell_size_query(OutputState& state, const EventMailbox& mailbox) {
  if (!state.cell_size_query_pending || !state.window_size) return;
  state.cell_size_query_pending = false;
  mailbox.push(event::PtyWrite{cell_size_reply(*state.window_size)});
}

std::size_t process_output(OutputState& state, Term& term, const EventMailbox& mailbox, std::string_view batch) {
  auto events = state.side->scan(batch);
  const auto zmodem = state.side->detect_zmodem(batch);

  SideEventHandler handler(state, term, mailbox);
  std::size_t position = 0;
  for (auto& side_event : events) {
    const auto end = std::clamp(side_event.end, position, batch.size());
    term.advance(state.processor, batch.substr(position, end - position));
    position = end;
    std::visit(handler, side_event.kind);
  }
  term.advance(state.processor, batch.substr(position));

  if (zmodem) {
    log::info(kTarget, "cancelling unsupported ZMODEM {} session",
              *zmodem == ZmodemDirection::Upload ? "Upload" : "Download");
    mailbox.push(event::PtyWrite{std::string(kZmodemCancel)});
    mailbox.push(event::ZmodemDetected{static_cast<std::uint8_t>(*zmodem)});
  }
  state.side->after_batch(term, mailbox);
  answer_cell_size_query(state, mailbox);
  return batch.size() + handler.injected();
}

void stop_sync(OutputState& state, Term& term) {
  term.stop_sync(state.processor);
  state.side->after_batch(term, term.event_sink());
}

void set_window_size(OutputState& state, tty::WindowSize size, const EventMailbox& mailbox) {
  state.window_size = size;
  state.side->window_size_changed(size);
  answer_cell_size_query(state, mailbox);
}

}  // namespace tivask::terminal
