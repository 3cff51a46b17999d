#pragma once
// The one-shot outcome of a drag of files out of the program: the view
// completes it when the drag ends; a drag state released without an outcome
// completes it as cancelled. Only the first outcome is delivered.

#include <future>
#include <mutex>
#include <optional>
#include <string>

namespace tivask::shell {

// None: the drag completed; a text: it failed or was cancelled.
using FileDragOutcome = std::optional<std::string>;

inline constexpr const char* kFileDragCancelled = "File drag cancelled";

class FileDragState {
 public:
  explicit FileDragState(std::promise<FileDragOutcome> sender) : sender_(std::move(sender)) {}
  ~FileDragState();
  FileDragState(const FileDragState&) = delete;
  FileDragState& operator=(const FileDragState&) = delete;

 private:
  friend void complete_file_drag(FileDragState& state, FileDragOutcome outcome);
  std::mutex lock_;
  std::optional<std::promise<FileDragOutcome>> sender_;
};

// Delivers `outcome` unless an outcome was delivered already; a waiting side
// that has gone away drops it.
void complete_file_drag(FileDragState& state, FileDragOutcome outcome);

}  // namespace tivask::shell
