#include "tivask_terminal/term/processor.h"

#include <string_view>

#include "tivask_terminal/term/term.h"
#include "tivask_terminal/term/term_dispatch.h"

namespace tivask::terminal {

namespace {
constexpr std::string_view kBeginSync = "\x1b[?2026h";
constexpr std::string_view kEndSync = "\x1b[?2026l";
}  // namespace

std::size_t Processor::run(Term& term, std::string_view bytes) {
  TermDispatch dispatch(term, *this);
  return parser_.advance(dispatch, bytes);
}

std::size_t Processor::feed(Term& term, std::string_view bytes) {
  if (sync_deadline_) return buffer_sync_output(term, bytes);
  return run(term, bytes);
}

std::size_t Processor::buffer_sync_output(Term& term, std::string_view bytes) {
  if (sync_buffer_.size() + bytes.size() >= kSyncBufferLimit) {
    finish_sync(term, std::nullopt);
    return run(term, bytes);
  }
  const std::size_t old_len = sync_buffer_.size();
  sync_buffer_.append(bytes);
  const std::size_t new_len = sync_buffer_.size();
  // Look 7 bytes back so that a marker split across two stretches is found.
  const std::size_t marker_tail = kBeginSync.size() - 1;
  const std::size_t start = old_len > marker_tail ? old_len - marker_tail : 0;
  const std::size_t end = new_len > marker_tail ? new_len - marker_tail : 0;
  std::optional<std::size_t> bsu_offset;
  for (std::size_t offset = end; offset-- > start;) {
    if (sync_buffer_[offset] != '\x1b') continue;
    const std::string_view marker(sync_buffer_.data() + offset, kBeginSync.size());
    if (marker == kBeginSync) {
      sync_deadline_ = Clock::now() + kSyncTimeout;
      bsu_offset = offset;
    } else if (marker == kEndSync) {
      finish_sync(term, bsu_offset);
      break;
    }
  }
  return bytes.size();
}

void Processor::finish_sync(Term& term, std::optional<std::size_t> bsu_offset) {
  std::string buffer = std::move(sync_buffer_);
  sync_buffer_.clear();
  const std::size_t offset = bsu_offset.value_or(buffer.size());
  // Replayed sequences all act, a begin or end marker among them included.
  replaying_ = true;
  run(term, std::string_view(buffer).substr(0, offset));
  replaying_ = false;
  if (bsu_offset) {
    buffer.erase(0, offset);
    sync_buffer_ = std::move(buffer);
    return;
  }
  term.unset_private_mode(2026);
  sync_deadline_.reset();
  sync_buffer_.clear();
}

}  // namespace tivask::terminal
