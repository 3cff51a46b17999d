#include "tivask_terminal/event_loop/output_processing.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"
#include "tivask_terminal/side/command_capture.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal {
namespace {

constexpr std::string_view kTarget = "tivask_terminal::event_loop";

class SideEventHandler {
 public:
  SideEventHandler(OutputState& state, Term& term, const EventMailbox& mailbox)
      : state_(state), term_(term), mailbox_(mailbox) {}

  void operator()(side::WorkingDirectory& event) { post(event::WorkingDirectory{std::move(event.path)}); }
  void operator()(side::PromptStart&) {
    state_.native_results.clear_pending_command();
    term_.note_prompt_start();
    if (state_.side->prompt_start(term_, grid_current())) status_changed();
  }
  void operator()(side::InputStart&) {
    term_.note_command_start();
    state_.side->input_start(term_, grid_current());
  }
  void operator()(side::CommandExecuted&) {
    term_.note_command_executed();
    const bool current = grid_current();
    if (state_.side->command_executed(term_, current)) status_changed();
    state_.native_results.arm_capture(term_, current);
    post(event::CommandStarted{});
  }
  void operator()(side::CommandFinished& event) {
    capture_command_output(state_.native_results.take_pending(), term_, state_.inline_content, event.exit_code);
    state_.inline_content.close_running();
    term_.note_command_finished();
    state_.side->command_finished(term_, grid_current(), event.exit_code);
    post(event::CommandFinished{event.exit_code});
  }
  void operator()(side::InlineView& event) {
    state_.native_results.clear_pending_command();
    // The message is placed at the cursor: the grid must be current.
    if (state_.processor.sync_deadline()) stop_sync(state_, term_);
    constexpr TermMode kMouseOrAlternate =
        TermMode::ALT_SCREEN | TermMode::MOUSE_REPORT_CLICK | TermMode::MOUSE_MOTION | TermMode::MOUSE_DRAG;
    if (any(term_.mode(), kMouseOrAlternate)) return;
    const bool places_row = std::holds_alternative<view_message::Begin>(event.message) ||
                            std::holds_alternative<view_message::Row>(event.message);
    const auto& cursor = term_.grid().cursor.point;
    if (places_row && cursor.column.value != 0) return;
    if (auto link = build_inline_content(state_.inline_content, event.message)) {
      link_inline_content(term_, cursor.line.value, link->entry, link->row);
    }
  }
  void operator()(side::UserVariable& event) {
    state_.native_results.note_user_variable(event.name, event.value);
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
    term_.advance(state_.processor, bytes, &state_.native_results);
    injected_ += bytes.size();
  }

  std::size_t injected() const { return injected_; }

 private:
  void post(TerminalEvent event) { mailbox_.push(std::move(event)); }
  // No synchronized update is holding output back.
  bool grid_current() const { return !state_.processor.sync_deadline(); }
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
    term.advance(state.processor, batch.substr(position, end - position), &state.native_results);
    position = end;
    std::visit(handler, side_event.kind);
  }
  term.advance(state.processor, batch.substr(position), &state.native_results);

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
