#include "tivask_terminal/side/reading_model.h"

#include <limits>

#include "base/panic.h"
#include "tivask_terminal/side/reading_grid.h"

namespace tivask::terminal {
namespace {

constexpr std::size_t kCommandTextCells = 2048;
constexpr std::size_t kCommandTextBytes = 8192;

}  // namespace

const ReadingCommand* ReadingModel::find(uint64_t id) const {
  for (const auto& command : commands_) {
    if (command.id == id) return &command;
  }
  return nullptr;
}

void ReadingModel::next_epoch() {
  if (epoch_ == std::numeric_limits<uint64_t>::max()) panic("reading epoch exhausted");
  ++epoch_;
  pending_ = reading_pending::Idle{};
  commands_.clear();
  total_cost_ = 0;
}

void ReadingModel::record(ReadingCommand command) {
  command.cost = kRecordCost + command.text.capacity() + command.guard.size_bytes();
  if (command.cost > kBudget) return;
  while (!commands_.empty() && (commands_.size() > kMaxCommands - 1 || total_cost_ + command.cost > kBudget)) {
    total_cost_ -= commands_.front().cost;
    commands_.pop_front();
  }
  if (next_id_ == std::numeric_limits<uint64_t>::max()) panic("command id exhausted");
  command.id = ++next_id_;
  total_cost_ += command.cost;
  commands_.push_back(std::move(command));
}

void allocate_reading_command(Term& term, char mark, bool grid_current, std::optional<int32_t> exit_code) {
  ReadingModel& model = term.reading();
  ReadingPending taken = std::exchange(model.pending_, reading_pending::Idle{});
  if (!grid_current || any(term.mode(), TermMode::ALT_SCREEN)) return;

  switch (mark) {
    case 'A':
      if (std::holds_alternative<reading_pending::Idle>(taken)) model.pending_ = reading_pending::PromptShown{};
      return;
    case 'B':
      if (std::holds_alternative<reading_pending::PromptShown>(taken)) {
        model.pending_ = reading_pending::InputStarted{term.reading_cursor()};
      }
      return;
    case 'C': {
      const auto* input = std::get_if<reading_pending::InputStarted>(&taken);
      if (!input) return;
      const ReadingPosition output_start = term.reading_cursor();
      std::string text;
      const auto read = term.read_range(ReadingRange{input->at, output_start, model.epoch()}, std::nullopt,
                                        kCommandTextCells, kCommandTextBytes);
      if (read && !read->more) text = join_reading_segments(read->segments);
      model.pending_ = reading_pending::CommandRunning{std::move(text), output_start};
      return;
    }
    case 'D': {
      auto* running = std::get_if<reading_pending::CommandRunning>(&taken);
      if (!running) return;
      const ReadingPosition start = running->output_start;
      const ReadingPosition end = term.reading_cursor();
      const uint64_t columns = term.columns();
      if (start.line < reading::first_line(term) || end < start || end.line > reading::last_line(term) ||
          start.column > columns || end.column > columns) {
        return;
      }
      const ReadingPosition guarded_start = std::min(std::max(start, ReadingPosition{term.first_screen_absolute_line(), 0}), end);
      auto guard = ReadingGuard::capture(term, ReadingRange{guarded_start, end, model.epoch()});
      if (!guard) return;
      ReadingCommand command;
      command.text = std::move(running->text);
      command.has_exit_code = exit_code ? 1 : 0;
      command.exit_code = exit_code.value_or(0);
      command.output_start = start;
      command.output_end = end;
      command.epoch = model.epoch();
      command.guard = std::move(*guard);
      model.record(std::move(command));
      return;
    }
    default:
      return;
  }
}

}  // namespace tivask::terminal
