#include "tivask_terminal/process/child_spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <random>

#include <fmt/format.h>

#include "base/config_dir.h"
#include "tivask_terminal/process/program_search.h"

extern char** environ;

namespace tivask::process {

namespace {

constexpr const char* kDefaultPath = "/usr/local/bin:/usr/bin:/bin";

// Writes all of `bytes`; async-signal-safe, for the child's error report.
void write_all_raw(int fd, const void* bytes, size_t size) {
  const char* p = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    size -= static_cast<size_t>(n);
  }
}

}  // namespace

std::vector<std::string> child_environment(const ProcessCommand& command) {
  std::map<std::string, std::string> merged;
  if (!command.clear_env) {
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
      std::string_view text(*entry);
      const auto eq = text.find('=');
      if (eq == std::string_view::npos || eq == 0) continue;
      merged.emplace(std::string(text.substr(0, eq)), std::string(text.substr(eq + 1)));
    }
  }
  for (const auto& [name, value] : command.env) merged[name] = value;
  std::vector<std::string> block;
  block.reserve(merged.size());
  for (const auto& [name, value] : merged) block.push_back(name + "=" + value);
  return block;
}

Result<pid_t> spawn_in_new_session(const ProcessCommand& command, ChildStdio stdio) {
  // Everything the child needs is prepared before fork: between fork and exec
  // only async-signal-safe calls are allowed.
  std::vector<std::string> env_block = child_environment(command);
  std::string path_value = kDefaultPath;
  for (const auto& entry : env_block) {
    if (entry.starts_with("PATH=")) path_value = entry.substr(5);
  }
  const auto program_path = resolve_program(command.program, path_value);
  if (!program_path) return fail(Error{ErrorKind::not_found, fmt::format("{}: No such file or directory", command.program), {}, ENOENT});

  std::vector<char*> argv;
  std::string arg0 = command.program;
  argv.push_back(arg0.data());
  std::vector<std::string> args = command.args;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& entry : env_block) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string workdir = command.working_directory ? command.working_directory->string() : std::string();

  UniqueFd null_fd(::open("/dev/null", O_RDWR | O_CLOEXEC));
  if (!null_fd.valid()) return fail_errno(errno, "open /dev/null");
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return fail_errno(errno, "pipe");
  UniqueFd report_read(report[0]);
  UniqueFd report_write(report[1]);

  const int in = stdio.in >= 0 ? stdio.in : null_fd.get();
  const int out = stdio.out >= 0 ? stdio.out : null_fd.get();
  const int err = stdio.err >= 0 ? stdio.err : null_fd.get();

  const pid_t pid = ::fork();
  if (pid < 0) return fail_errno(errno, "fork");
  if (pid == 0) {
    ::setsid();
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    // Move the sources above 2 first, so that one dup2 cannot clobber another.
    int src[3] = {::fcntl(in, F_DUPFD_CLOEXEC, 3), ::fcntl(out, F_DUPFD_CLOEXEC, 3), ::fcntl(err, F_DUPFD_CLOEXEC, 3)};
    int failure = 0;
    for (int i = 0; i < 3 && failure == 0; ++i) {
      if (src[i] < 0 || ::dup2(src[i], i) < 0) failure = errno;
    }
    if (failure == 0 && !workdir.empty() && ::chdir(workdir.c_str()) != 0) failure = errno;
    if (failure == 0) {
      ::execve(program_path->c_str(), argv.data(), envp.data());
      failure = errno;
    }
    write_all_raw(report_write.get(), &failure, sizeof failure);
    ::_exit(127);
  }
  report_write.reset();
  int child_errno = 0;
  ssize_t n;
  do {
    n = ::read(report_read.get(), &child_errno, sizeof child_errno);
  } while (n < 0 && errno == EINTR);
  if (n == static_cast<ssize_t>(sizeof child_errno)) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return fail_errno(child_errno, command.program);
  }
  return pid;
}

void kill_process_group(pid_t leader) {
  if (leader > 0) ::kill(-leader, SIGKILL);
}

Result<int> wait_then_kill_group(pid_t leader) {
  siginfo_t info{};
  // WNOWAIT keeps the leader unreaped, so its pid still names the group.
  while (::waitid(P_PID, static_cast<id_t>(leader), &info, WEXITED | WNOWAIT) != 0) {
    if (errno != EINTR) {
      const int err = errno;
      kill_process_group(leader);
      return fail_errno(err, "wait for child");
    }
  }
  kill_process_group(leader);
  int status = 0;
  while (::waitpid(leader, &status, 0) < 0) {
    if (errno != EINTR) return fail_errno(errno, "reap child");
  }
  return status;
}

std::string exit_status_text(int wait_status) {
  if (WIFSIGNALED(wait_status)) return fmt::format("signal: {}", WTERMSIG(wait_status));
  return fmt::format("exit code: {}", WEXITSTATUS(wait_status));
}

Result<UniqueFd> open_unlinked_temp_file() {
  const auto dir = temp_dir();
  int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return UniqueFd(fd);
  // File systems without O_TMPFILE: a random exclusive name, unlinked at once.
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    const auto path = dir / fmt::format(".mirvol-capture-{:08x}{:08x}", random(), random());
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::unlink(path.c_str());
      return UniqueFd(fd);
    }
    if (errno != EEXIST) break;
  }
  return fail_errno(errno, fmt::format("create a temporary file in {}", dir.string()));
}

}  // namespace tivask::process
