#include "tivask_terminal/tty/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <vector>

#include <fmt/format.h>

#include "base/unique_fd.h"
#include "tivask_terminal/process/program_search.h"
#include "tivask_terminal/shell/terminal_type.h"
#include "tivask_terminal/tty/child_environment.h"

extern char** environ;

namespace tivask::tty {
namespace {

constexpr std::string_view kDefaultSearchPath = "/usr/local/bin:/usr/bin:/bin";

// What the child reports through the close-on-exec pipe when it cannot exec.
enum class Stage : int { session, controlling_terminal, standard_streams, working_directory, exec };
struct ChildFailure {
  Stage stage;
  int error;
};

[[noreturn]] void child_fail(int report_fd, Stage stage) {
  const ChildFailure failure{stage, errno};
  [[maybe_unused]] auto put = ::write(report_fd, &failure, sizeof failure);
  ::_exit(127);
}

// Runs in the forked child: async-signal-safe calls only.
[[noreturn]] void run_child(int slave_fd, int report_fd, const char* path, char* const* argv, char* const* envp,
                            const char* working_directory, const struct sigaction& default_action) {
  if (::setsid() < 0) child_fail(report_fd, Stage::session);
  if (::ioctl(slave_fd, TIOCSCTTY, 0) < 0) child_fail(report_fd, Stage::controlling_terminal);
  for (int fd = 0; fd < 3; ++fd) {
    if (::dup2(slave_fd, fd) < 0) child_fail(report_fd, Stage::standard_streams);
  }
  if (slave_fd > 2) ::close(slave_fd);
  if (working_directory != nullptr && ::chdir(working_directory) < 0) {
    child_fail(report_fd, Stage::working_directory);
  }
  // Descriptors a library opened without close-on-exec must not reach the shell.
  ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
  for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &default_action, nullptr);
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::execve(path, argv, envp);
  child_fail(report_fd, Stage::exec);
}

std::string failure_text(const ChildFailure& failure, const ShellCommand& command, const PtyOptions& options) {
  const auto reason = Error::from_errno(failure.error).what();
  switch (failure.stage) {
    case Stage::working_directory:
      return fmt::format("cannot enter working directory '{}': {}",
                         options.working_directory ? options.working_directory->string() : std::string(), reason);
    case Stage::exec:
      return fmt::format("cannot run '{}': {}", command.program, reason);
    case Stage::session:
    case Stage::controlling_terminal:
    case Stage::standard_streams:
      break;
  }
  return fmt::format("cannot attach '{}' to its pty: {}", command.program, reason);
}

// Blocks every signal on this thread for the scope, so the child starts
// without running one of the parent's handlers before it resets them.
class SignalBlock {
 public:
  SignalBlock() {
    sigset_t all;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &old_);
  }
  ~SignalBlock() { ::pthread_sigmask(SIG_SETMASK, &old_, nullptr); }

 private:
  sigset_t old_;
};

}  // namespace

Result<pid_t> spawn_on_pty(const ShellCommand& command, const PtyOptions& options, int slave_fd) {
  // Everything the child touches is prepared here, before the fork.
  const auto environment = build_child_environment(command, options, environ, shell::terminal_type());
  const auto search_path = find_environment_value(environment, "PATH").value_or(kDefaultSearchPath);
  auto path = process::resolve_program(command.program, search_path);
  if (!path) return fail(path.error());

  std::vector<char*> argv;
  argv.reserve(command.args.size() + 2);
  argv.push_back(const_cast<char*>(command.program.c_str()));
  for (const auto& arg : command.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  envp.reserve(environment.size() + 1);
  for (const auto& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  const std::string working_directory = options.working_directory ? options.working_directory->string() : "";
  struct sigaction default_action{};
  default_action.sa_handler = SIG_DFL;
  ::sigemptyset(&default_action.sa_mask);

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return fail_errno(errno, "pipe2");
  UniqueFd report_read(report[0]);
  UniqueFd report_write(report[1]);

  pid_t pid = -1;
  {
    SignalBlock blocked;
    pid = ::fork();
    if (pid == 0) {
      run_child(slave_fd, report_write.get(), path->c_str(), argv.data(), envp.data(),
                options.working_directory ? working_directory.c_str() : nullptr, default_action);
    }
  }
  if (pid < 0) return fail_errno(errno, "fork");
  report_write.reset();

  // The pipe closes without data when the exec succeeded.
  ChildFailure failure{};
  ssize_t got = 0;
  do {
    got = ::read(report_read.get(), &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  if (got == 0) return pid;

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (got != static_cast<ssize_t>(sizeof failure)) return fail(Error::other("the shell process failed to start"));
  Error error = Error::from_errno(failure.error);
  error.message = failure_text(failure, command, options);
  return fail(std::move(error));
}

}  // namespace tivask::tty
