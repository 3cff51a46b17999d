#include "tivask_terminal/process/vcs_command_worker.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "base/fd_io.h"
#include "base/thread.h"
#include "tivask_terminal/process/child_spawn.h"
#include "tivask_terminal/process/lossy_utf8.h"

namespace tivask::process {

namespace {

// Only the first non-blank line is needed; a megabyte is plenty.
constexpr size_t kStderrLimit = 1024 * 1024;

// The first line that is not blank, as written; none when there is none.
std::optional<std::string> first_message_line(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    if (line.find_first_not_of(" \t\r\v\f") != std::string_view::npos) return std::string(line);
    start = end + 1;
  }
  return std::nullopt;
}

VcsResult run_command(const VcsOperation& operation) {
  auto stderr_file = open_unlinked_temp_file();
  if (!stderr_file) return {VcsResultKind::finished, fmt::format("{}: {}", operation.display_name, stderr_file.error().what())};
  ProcessCommand command{operation.program, operation.args, operation.working_directory, {}, false};
  auto pid = spawn_in_new_session(command, ChildStdio{-1, -1, stderr_file->get()});
  if (!pid) {
    const auto& error = pid.error();
    const std::string reason = error.os_error != 0 ? std::generic_category().message(error.os_error) : error.what();
    return {VcsResultKind::finished, fmt::format("{}: {}", operation.display_name, reason)};
  }
  auto status = wait_then_kill_group(*pid);
  if (!status) return {VcsResultKind::finished, fmt::format("{}: {}", operation.display_name, status.error().what())};
  if (WIFEXITED(*status) && WEXITSTATUS(*status) == 0) return {VcsResultKind::finished, {}};
  if (auto line = first_message_line(lossy_utf8(read_from_start(stderr_file->get(), kStderrLimit).value_or(std::string())))) {
    return {VcsResultKind::finished, *line};
  }
  return {VcsResultKind::failed_silently, operation.fallback_text};
}

}  // namespace

void run_vcs_operation(const VcsOperation& operation) {
  VcsResult result = run_command(operation);
  {
    std::lock_guard lock(operation.state->lock);
    operation.state->result = std::move(result);
  }
  operation.state->busy.store(false);
  operation.state->done.store(true);
}

bool start_vcs_operation(VcsOperation operation) {
  auto state = operation.state;
  if (state->busy.exchange(true)) return false;
  {
    std::lock_guard lock(state->lock);
    state->result.reset();
  }
  state->done.store(false);
  try {
    spawn_named_thread("tivask-vcs-op", [operation = std::move(operation)] { run_vcs_operation(operation); }).detach();
  } catch (const std::system_error& error) {
    state->busy.store(false);
    std::lock_guard lock(state->lock);
    state->result = VcsResult{VcsResultKind::thread_start_failed, error.what()};
    return true;
  }
  return true;
}

}  // namespace tivask::process
