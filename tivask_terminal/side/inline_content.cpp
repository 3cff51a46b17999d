#include "tivask_terminal/side/inline_content.h"

#include <algorithm>

#include "tivask_terminal/term/term.h"

namespace tivask::terminal {
namespace {

std::atomic<uint64_t> next_serial{0};

}  // namespace

InlineContentEntry::InlineContentEntry(uint16_t rows, std::string kind_text, std::string command_text,
                                       std::vector<uint64_t> fingerprints)
    : row_fingerprints(std::move(fingerprints)),
      serial(next_serial.fetch_add(1, std::memory_order_relaxed)),
      kind(std::make_shared<const std::string>(std::move(kind_text))),
      command(std::make_shared<const std::string>(std::move(command_text))),
      row_count(rows) {}

void InlineContentEntry::append(std::string bytes, uint8_t stream) {
  if (bytes.empty()) return;
  std::lock_guard lock(mutex_);
  if (state_ != Running) return;
  ++revision_;
  if (total_bytes_ + bytes.size() > kMaxBytes || chunks_.size() >= kMaxChunks) {
    state_ = Truncated;
    return;
  }
  total_bytes_ += bytes.size();
  chunks_.push_back(std::make_shared<const InlineContentChunk>(InlineContentChunk{std::move(bytes), stream}));
}

void InlineContentEntry::finish(uint32_t state, int32_t exit_code) {
  std::lock_guard lock(mutex_);
  if (state_ != Running) return;
  state_ = state;
  exit_code_ = exit_code;
  ++revision_;
}

void InlineContentEntry::advance_row(uint16_t row) {
  next_row.store(static_cast<uint16_t>(row + 1), std::memory_order_release);
  std::lock_guard lock(mutex_);
  ++revision_;
}

InlineContentEntry::Since InlineContentEntry::chunks_since(std::size_t index) const {
  std::lock_guard lock(mutex_);
  Since since;
  if (index < chunks_.size()) since.chunks.assign(chunks_.begin() + static_cast<std::ptrdiff_t>(index), chunks_.end());
  since.state = state_;
  since.exit_code = exit_code_;
  since.chunk_count = chunks_.size();
  since.revision = revision_;
  return since;
}

uint64_t InlineContentEntry::total_bytes() const {
  std::lock_guard lock(mutex_);
  return total_bytes_;
}

uint64_t InlineContentEntry::revision() const {
  std::lock_guard lock(mutex_);
  return revision_;
}

uint32_t InlineContentEntry::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

void InlineContentEntry::evict() {
  std::lock_guard lock(mutex_);
  chunks_.clear();
  chunks_.shrink_to_fit();
  total_bytes_ = 0;
  state_ = Evicted;
  ++revision_;
}

void InlineContentStore::add(uint64_t key, const std::shared_ptr<InlineContentEntry>& entry) {
  ring_.emplace_back(key, entry);
}

std::shared_ptr<InlineContentEntry> InlineContentStore::find(uint64_t key) const {
  for (const auto& [k, weak] : ring_) {
    if (k != key) continue;
    if (auto entry = weak.lock()) return entry;
  }
  return nullptr;
}

void InlineContentStore::drop_dead() {
  std::erase_if(ring_, [](const auto& item) { return item.second.expired(); });
}

void InlineContentStore::trim() {
  drop_dead();
  uint64_t total = 0;
  for (const auto& item : ring_) {
    if (auto entry = item.second.lock()) total += entry->total_bytes();
  }
  while (ring_.size() > kMaxEntries || total > kMaxBytes) {
    if (auto oldest = ring_.front().second.lock()) {
      total -= std::min(total, oldest->total_bytes());
      oldest->evict();
    }
    ring_.pop_front();
  }
}

void InlineContentStore::close_running() {
  for (const auto& item : ring_) {
    if (auto entry = item.second.lock()) entry->finish(InlineContentEntry::Closed, 0);
  }
}

std::optional<InlineContentLinkRequest> build_inline_content(InlineContentStore& store, const ViewMessage& message) {
  struct Apply {
    InlineContentStore& store;
    std::optional<InlineContentLinkRequest> operator()(const view_message::Begin& m) const {
      if (store.find(m.id)) return std::nullopt;
      auto entry = std::make_shared<InlineContentEntry>(m.rows, m.kind, m.command);
      store.add(m.id, entry);
      return InlineContentLinkRequest{std::move(entry), 0};
    }
    std::optional<InlineContentLinkRequest> operator()(const view_message::Row& m) const {
      auto entry = store.find(m.id);
      if (!entry || m.row >= entry->row_count || m.row != entry->next_row.load(std::memory_order_relaxed)) {
        return std::nullopt;
      }
      entry->advance_row(m.row);
      return InlineContentLinkRequest{std::move(entry), m.row};
    }
    std::optional<InlineContentLinkRequest> operator()(const view_message::Output& m) const {
      if (auto entry = store.find(m.id)) entry->append(m.bytes, 0);
      return std::nullopt;
    }
    std::optional<InlineContentLinkRequest> operator()(const view_message::Error& m) const {
      if (auto entry = store.find(m.id)) entry->append(m.bytes, 1);
      return std::nullopt;
    }
    std::optional<InlineContentLinkRequest> operator()(const view_message::End& m) const {
      if (auto entry = store.find(m.id)) entry->finish(InlineContentEntry::Finished, m.exit_code);
      return std::nullopt;
    }
  };
  auto result = std::visit(Apply{store}, message);
  store.trim();
  return result;
}

void link_inline_content(Term& term, int32_t line, const std::shared_ptr<InlineContentEntry>& entry, uint16_t row) {
  Row& cells = term.grid().row(Line(line));
  for (std::size_t column = 0; column < term.columns(); ++column) {
    Cell& cell = cells[Column(static_cast<uint32_t>(column))];
    cell = Cell{};
  }
  Grid& grid = term.grid_for_inline_content();
  grid.row(Line(line))[Column(0)].set_inline_link(InlineContentLink{entry, entry->serial, row});
  if (line >= 0) term.damage().damage_line(static_cast<std::size_t>(line), 0, term.columns() - 1);
}

}  // namespace tivask::terminal
