#pragma once
// Inline content: structured output the view draws in place of terminal
// rows. Entries are shared between the rows that link to them, the views and
// the pane's store (which only refers to them weakly and bounds how many and
// how large stay live).

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tivask_terminal/grid/cell_extras.h"
#include "tivask_terminal/side/view_message.h"

namespace tivask::terminal {

class Grid;
class Term;

struct InlineContentChunk {
  std::string bytes;
  uint8_t stream = 0;  // 0 output, 1 error
};

struct InlineContentEntry {
  enum State : uint32_t { Running = 0, Finished = 1, Closed = 2, Truncated = 3, Evicted = 4 };
  static constexpr std::size_t kMaxChunks = 4096;
  static constexpr uint64_t kMaxBytes = 4 * 1024 * 1024;

  InlineContentEntry(uint16_t row_count, std::string kind, std::string command,
                     std::vector<uint64_t> row_fingerprints = {});

  struct Since {
    std::vector<std::shared_ptr<const InlineContentChunk>> chunks;
    uint32_t state = Running;
    int32_t exit_code = 0;
    std::size_t chunk_count = 0;
    uint64_t revision = 0;
  };

  void append(std::string bytes, uint8_t stream);
  // Only a running entry finishes; later calls change nothing.
  void finish(uint32_t state, int32_t exit_code);
  void advance_row(uint16_t row);
  // Chunks from `index` on, with the state, in one hold of the lock.
  Since chunks_since(std::size_t index) const;
  uint64_t total_bytes() const;
  uint64_t revision() const;
  uint32_t state() const;
  // Removed from its store while rows still show it: its chunks go.
  void evict();

  const std::vector<uint64_t> row_fingerprints;
  const uint64_t serial;
  const std::shared_ptr<const std::string> kind;
  const std::shared_ptr<const std::string> command;
  std::atomic<uint16_t> next_row{1};  // written by the event loop only
  const uint16_t row_count;

 private:
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<const InlineContentChunk>> chunks_;
  uint32_t state_ = Running;
  int32_t exit_code_ = 0;
  uint64_t total_bytes_ = 0;
  uint64_t revision_ = 1;
};

class InlineContentStore {
 public:
  static constexpr std::size_t kMaxEntries = 32;
  static constexpr uint64_t kMaxBytes = 16 * 1024 * 1024;
  static constexpr uint64_t kCapturedKeyBit = uint64_t{1} << 63;

  void add(uint64_t key, const std::shared_ptr<InlineContentEntry>& entry);
  // The live entry under `key`.
  std::shared_ptr<InlineContentEntry> find(uint64_t key) const;
  // Drops dead entries, then retires the oldest beyond the count and size limits.
  void trim();
  // The shell ended a command: content still streaming is closed.
  void close_running();
  std::size_t size() const { return ring_.size(); }

 private:
  void drop_dead();
  std::deque<std::pair<uint64_t, std::weak_ptr<InlineContentEntry>>> ring_;  // oldest first
};

// An entry and the row of it to link to the cursor row.
struct InlineContentLinkRequest {
  std::shared_ptr<InlineContentEntry> entry;
  uint16_t row = 0;
};

std::optional<InlineContentLinkRequest> build_inline_content(InlineContentStore& store, const ViewMessage& message);

// Blanks the screen row `line` and links it to row `row` of `entry`.
void link_inline_content(Term& term, int32_t line, const std::shared_ptr<InlineContentEntry>& entry, uint16_t row);

}  // namespace tivask::terminal
