#pragma once
// Version-control operations started from the sidebar: one external command
// on a thread of its own, its outcome handed back through shared state that
// the UI reads once the done flag is set. One operation at a time.

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tivask::process {

// Result kinds the worker writes; the starter and the UI own the others.
enum class VcsResultKind : int {
  finished = 0,           // text empty on success, else the error message
  failed_silently = 3,    // text is the operation's fallback text
  thread_start_failed = 4,
};

struct VcsResult {
  VcsResultKind kind = VcsResultKind::finished;
  std::string text;
  bool operator==(const VcsResult&) const = default;
};

struct VcsSharedState {
  std::mutex lock;
  std::optional<VcsResult> result;  // under `lock`
  std::atomic<bool> busy{false};
  std::atomic<bool> done{false};
};

struct VcsOperation {
  std::string program;
  std::vector<std::string> args;
  std::filesystem::path working_directory;
  std::string display_name;   // put in front of a start error
  std::string fallback_text;  // result when the command fails without saying why
  std::shared_ptr<VcsSharedState> state;
};

// The worker: runs the command (standard input /dev/null, no terminal to
// prompt on), stores the result, clears busy and sets done.
void run_vcs_operation(const VcsOperation& operation);

// Starts the worker on the thread "tivask-vcs-op" unless an operation runs
// already (then nothing changes and false is returned).
bool start_vcs_operation(VcsOperation operation);

}  // namespace tivask::process
