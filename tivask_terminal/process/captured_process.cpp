#include "tivask_terminal/process/captured_process.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <thread>

#include "base/fd_io.h"
#include "tivask_terminal/process/child_spawn.h"

namespace tivask::process {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);

Error cancelled_error() { return Error{ErrorKind::interrupted, {}}; }

bool is_cancelled(const CancelCheck& cancelled) { return cancelled && cancelled(); }

// Kills the group and reaps the leader; nothing of the run stays behind.
void kill_and_reap(pid_t pid) {
  kill_process_group(pid);
  ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

Result<std::string> run_with_stdin(const ProcessCommand& command, int stdin_fd, std::chrono::nanoseconds time_limit,
                                   std::uint64_t output_limit, const CancelCheck& cancelled) {
  if (is_cancelled(cancelled)) return fail(cancelled_error());
  auto output = open_unlinked_temp_file();
  if (!output) return fail(output.error());
  auto pid = spawn_in_new_session(command, ChildStdio{stdin_fd, output->get(), -1});
  if (!pid) return fail(pid.error());

  const auto start = std::chrono::steady_clock::now();
  const auto deadline = time_limit >= std::chrono::steady_clock::time_point::max() - start
                            ? std::chrono::steady_clock::time_point::max()
                            : start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(time_limit);
  std::optional<Error> recorded;
  for (;;) {
    siginfo_t info{};
    // WNOWAIT keeps the leader unreaped, so its pid still names the group
    // when the rest of the group is killed below.
    if (::waitid(P_PID, static_cast<id_t>(*pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
      if (errno == EINTR) continue;
      recorded = Error::from_errno(errno, "wait for child");
      break;
    }
    if (info.si_pid != 0) {
      kill_process_group(*pid);  // whatever the child left running
      int status = 0;
      while (::waitpid(*pid, &status, 0) < 0 && errno == EINTR) {
      }
      if (is_cancelled(cancelled)) return fail(cancelled_error());
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return fail(Error::other("Process probe exited with " + exit_status_text(status)));
      }
      const auto read_limit = output_limit == UINT64_MAX ? output_limit : output_limit + 1;
      auto bytes = read_from_start(output->get(), read_limit);
      if (!bytes) return fail(bytes.error());
      if (bytes->size() > output_limit) return fail(Error{ErrorKind::invalid_data, {}});
      return bytes;
    }
    if (is_cancelled(cancelled) || std::chrono::steady_clock::now() >= deadline) break;
    struct stat st {};
    if (::fstat(output->get(), &st) != 0) {
      recorded = Error::from_errno(errno, "stat child output");
      break;
    }
    if (static_cast<std::uint64_t>(st.st_size) > output_limit) break;
    std::this_thread::sleep_for(kPollInterval);
  }
  kill_and_reap(*pid);
  if (is_cancelled(cancelled)) return fail(cancelled_error());
  if (recorded) return fail(*recorded);
  return fail(probe_limit_error());
}

}  // namespace

Error probe_limit_error() { return Error::other("Process probe exceeded its time or output limit"); }

Result<std::string> run_process_capture(const ProcessCommand& command, std::chrono::nanoseconds time_limit,
                                        std::uint64_t output_limit, const CancelCheck& cancelled) {
  return run_with_stdin(command, -1, time_limit, output_limit, cancelled);
}

Result<std::string> run_process_with_input(const ProcessCommand& command, std::string_view input,
                                           std::chrono::nanoseconds time_limit, std::uint64_t output_limit,
                                           const CancelCheck& cancelled) {
  if (input.empty()) return run_with_stdin(command, -1, time_limit, output_limit, cancelled);
  if (is_cancelled(cancelled)) return fail(cancelled_error());
  auto input_file = open_unlinked_temp_file();
  if (!input_file) return fail(input_file.error());
  if (auto written = write_all(input_file->get(), input); !written) return fail(written.error());
  if (::lseek(input_file->get(), 0, SEEK_SET) != 0) return fail_errno(errno, "rewind child input");
  return run_with_stdin(command, input_file->get(), time_limit, output_limit, cancelled);
}

}  // namespace tivask::process
