#pragma once
// The reading model: the terminal's memory of its last shell commands (text,
// exit code, where the output lies) with a compact guard of the output cells,
// so readers can page through an output later and tell whether the cells
// still hold it. Positions are absolute lines; the epoch invalidates all of
// them at once whenever rows are restructured.

#include <compare>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <expected>

namespace tivask::terminal {

class Term;

struct ReadingPosition {
  uint64_t line = 0;    // absolute line
  uint64_t column = 0;  // the column count means just past the last cell
  auto operator<=>(const ReadingPosition&) const = default;
};

struct ReadingRange {
  ReadingPosition start;
  ReadingPosition end;  // exclusive column on the end line
  uint64_t epoch = 0;
};

enum class ReadingError : uint8_t {
  OlderEpoch = 0,
  LeftGrid = 1,
  Malformed = 2,
  ResumeOutside = 3,
  Limit = 4,
  NoSuchCommand = 5,
  Changed = 6,
  AlternateScreen = 7,
};

template <class T>
using ReadingResult = std::expected<T, ReadingError>;

struct ReadingGuard {
  struct ZeroWidthRun {
    uint32_t cell = 0;
    uint32_t offset = 0;
    uint32_t count = 0;
  };
  std::vector<uint32_t> cells;  // character | masked flags << 21
  std::vector<ZeroWidthRun> runs;
  std::vector<uint32_t> pool;
  ReadingPosition start;
  ReadingPosition end;
  uint64_t epoch = 0;
  uint64_t columns = 0;
  std::optional<bool> start_row_wrap;

  std::size_t size_bytes() const { return cells.size() * 4 + runs.size() * 12 + pool.size() * 4; }

  static ReadingResult<ReadingGuard> capture(const Term& term, const ReadingRange& range);
  ReadingResult<void> verify(const Term& term, const ReadingRange& requested) const;
};

struct ReadingSegment {
  struct CellSpan {
    uint64_t byte_start = 0;
    uint64_t byte_end = 0;
    uint64_t column = 0;
    uint8_t width = 1;
  };
  std::string text;
  std::vector<CellSpan> cells;
  uint64_t line = 0;
  uint64_t start_column = 0;
  uint64_t end_column = 0;  // exclusive
  bool hard_line_end = false;
};

struct ReadingRead {
  bool more = false;
  ReadingPosition resume;
  std::vector<ReadingSegment> segments;
};

struct ReadingCommand {
  std::string text;
  uint32_t has_exit_code = 0;
  int32_t exit_code = 0;
  uint64_t id = 0;
  ReadingPosition output_start;
  ReadingPosition output_end;
  uint64_t epoch = 0;
  ReadingGuard guard;
  uint64_t cost = 0;
};

namespace reading_pending {
struct Idle {};
struct PromptShown {};
struct InputStarted {
  ReadingPosition at;
};
struct CommandRunning {
  std::string text;
  ReadingPosition output_start;
};
}  // namespace reading_pending
using ReadingPending = std::variant<reading_pending::Idle, reading_pending::PromptShown,
                                    reading_pending::InputStarted, reading_pending::CommandRunning>;

class ReadingModel {
 public:
  static constexpr std::size_t kMaxCommands = 32;
  static constexpr uint64_t kRecordCost = 192;
  static constexpr uint64_t kBudget = 1024 * 1024 - kMaxCommands * kRecordCost;

  const std::deque<ReadingCommand>& commands() const { return commands_; }
  const ReadingPending& pending() const { return pending_; }
  uint64_t epoch() const { return epoch_; }
  uint64_t total_cost() const { return total_cost_; }
  const ReadingCommand* find(uint64_t id) const;

  // Advances the epoch and empties the model.
  void next_epoch();

 private:
  friend void allocate_reading_command(Term& term, char mark, bool grid_current, std::optional<int32_t> exit_code);
  void record(ReadingCommand command);

  std::deque<ReadingCommand> commands_;  // oldest first
  ReadingPending pending_;
  uint64_t epoch_ = 0;
  uint64_t next_id_ = 0;
  uint64_t total_cost_ = 0;
};

// A shell mark (A prompt, B input, C executed, D finished). `grid_current`
// is false while a synchronized update holds output back.
void allocate_reading_command(Term& term, char mark, bool grid_current, std::optional<int32_t> exit_code);

// Plain text of segments: hard line ends become "\n" with the spaces before
// them dropped; trailing spaces and newlines go.
std::string join_reading_segments(const std::vector<ReadingSegment>& segments);

}  // namespace tivask::terminal
