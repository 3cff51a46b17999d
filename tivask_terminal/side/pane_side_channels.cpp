#include "tivask_terminal/side/pane_side_channels.h"

#include "tivask_terminal/term/term.h"

namespace tivask::terminal {
namespace {

// The loop's form of one pre-scanner event; none when nobody acts on it.
class ToSideEvent {
 public:
  explicit ToSideEvent(ImageSideChannel* images) : images_(images) {}

  using Out = std::optional<SideEventKind>;
  Out operator()(ViewMessage& m) const { return side::InlineView{std::move(m)}; }
  Out operator()(prescan::WorkingDirectory& e) const { return side::WorkingDirectory{std::move(e.path)}; }
  Out operator()(prescan::PromptStart&) const { return side::PromptStart{}; }
  Out operator()(prescan::CommandStart&) const { return side::InputStart{}; }
  Out operator()(prescan::CommandExecuted&) const { return side::CommandExecuted{}; }
  Out operator()(prescan::CommandFinished& e) const { return side::CommandFinished{e.exit_code}; }
  Out operator()(prescan::UserVariable& e) const { return side::UserVariable{std::move(e.name), std::move(e.value)}; }
  Out operator()(prescan::Notification& e) const { return side::Notification{std::move(e.text)}; }
  Out operator()(prescan::Progress& e) const { return side::Progress{e.state, e.percent}; }
  Out operator()(prescan::AgentState& e) const {
    if (std::holds_alternative<AgentStateQuery>(e.report)) return side::AgentStateQuery{};
    return side::AgentStateReport{std::move(e.report)};
  }
  Out operator()(prescan::FullReset&) const { return side::FullReset{}; }
  Out operator()(prescan::HookMessage& e) const { return side::HookRelay{std::move(e.token), std::move(e.payload)}; }
  Out operator()(prescan::CellSizeQuery&) const { return side::CellSizeQuery{}; }
  Out operator()(prescan::GraphicsAttributeReply& e) const { return side::ReadyReply{std::move(e.reply)}; }
  Out operator()(prescan::InlineImage& e) const { return image(images_ ? images_->iterm2_file(std::move(e.body)) : std::nullopt); }
  Out operator()(prescan::KittyGraphics& e) const {
    return image(images_ ? images_->kitty(std::move(e.control), std::move(e.payload)) : std::nullopt);
  }
  Out operator()(prescan::SixelImage& e) const { return image(images_ ? images_->sixel(std::move(e.bytes)) : std::nullopt); }

 private:
  static Out image(std::optional<side::TerminalAction> action) {
    if (!action) return std::nullopt;
    return std::move(*action);
  }
  ImageSideChannel* images_;
};

}  // namespace

std::vector<SideEvent> PaneSideChannels::scan(std::string_view batch) {
  auto found = prescan_pty_output(prescan_, batch);
  std::vector<SideEvent> events;
  events.reserve(found.size());
  const ToSideEvent convert(images_.get());
  for (auto& event : found) {
    const bool reset = std::holds_alternative<prescan::FullReset>(event.kind);
    if (auto kind = std::visit(convert, event.kind)) events.push_back(SideEvent{event.position, std::move(*kind)});
    if (reset && images_) events.push_back(SideEvent{event.position, images_->full_reset_action()});
  }
  return events;
}

std::optional<ZmodemDirection> PaneSideChannels::detect_zmodem(std::string_view batch) {
  return zmodem_.detect_zmodem_start(batch);
}

bool PaneSideChannels::prompt_start(Term& term, bool grid_current) {
  const bool changed = term.program_status().prune_for_prompt();
  allocate_reading_command(term, 'A', grid_current, std::nullopt);
  return changed;
}

void PaneSideChannels::input_start(Term& term, bool grid_current) {
  allocate_reading_command(term, 'B', grid_current, std::nullopt);
}

bool PaneSideChannels::command_executed(Term& term, bool grid_current) {
  const bool changed = term.program_status().acknowledge_finished();
  allocate_reading_command(term, 'C', grid_current, std::nullopt);
  return changed;
}

void PaneSideChannels::command_finished(Term& term, bool grid_current, std::optional<std::int32_t> exit_code) {
  allocate_reading_command(term, 'D', grid_current, exit_code);
}

bool PaneSideChannels::apply_agent_report(Term& term, const AgentStateReport& report) {
  return term.program_status().apply(report);
}

bool PaneSideChannels::agent_reported(const Term& term) const { return term.program_status().seen(); }

bool PaneSideChannels::full_reset(Term& term) {
  // The images are reset by the action scan() put at the reset's position.
  return term.program_status().clear_all();
}

bool PaneSideChannels::shell_exited(Term& term) { return term.program_status().prune_for_prompt(); }

void PaneSideChannels::after_batch(Term& term, const EventMailbox& mailbox) {
  if (images_) images_->after_batch(term, mailbox);
}

void PaneSideChannels::window_size_changed(tty::WindowSize size) {
  if (images_) images_->window_size_changed(size);
}

}  // namespace tivask::terminal
