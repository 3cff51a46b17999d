#include "tivask_terminal/shell/file_drag_completion.h"

namespace tivask::shell {

FileDragState::~FileDragState() { complete_file_drag(*this, std::string(kFileDragCancelled)); }

void complete_file_drag(FileDragState& state, FileDragOutcome outcome) {
  std::optional<std::promise<FileDragOutcome>> sender;
  {
    std::lock_guard lock(state.lock_);
    sender.swap(state.sender_);
    // Sent under the lock, so that a concurrent second outcome cannot pass
    // the first one.
    if (sender) sender->set_value(std::move(outcome));
  }
}

}  // namespace tivask::shell
