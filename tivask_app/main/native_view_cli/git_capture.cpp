#include "tivask_app/main/native_view_cli/git_capture.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>
#include <variant>

#include "base/ascii_text.h"
#include "base/utf8.h"
#include "tivask_app/main/native_view_cli/bounded_channel.h"
#include "tivask_app/main/native_view_cli/native_view_stream.h"
#include "tivask_app/main/utf8_lossy.h"

extern char** environ;

namespace tivask::app {

namespace {

constexpr std::size_t kChannelCapacity = 8;
constexpr std::size_t kReadBlock = 8192;
// How long the pipes may stay open after Git itself has exited.
constexpr std::chrono::milliseconds kPipeGrace{500};
constexpr std::chrono::milliseconds kPollInterval{50};

struct GitChunk {
  int stream = 0;
  std::string text;
  std::optional<Error> failure;
};
using GitChannel = BoundedChannel<GitChunk>;

class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
  Fd& operator=(Fd&& o) noexcept {
    reset();
    fd_ = std::exchange(o.fd_, -1);
    return *this;
  }
  ~Fd() { reset(); }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int get() const { return fd_; }

 private:
  int fd_ = -1;
};

Result<std::pair<Fd, Fd>> make_pipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return fail_errno(errno, "pipe");
  return std::pair<Fd, Fd>{Fd(fds[0]), Fd(fds[1])};
}

int exit_code_of(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 1;
}

std::vector<char*> argv_of(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// The process environment with LC_ALL and LANG set to C.
std::vector<std::string> c_locale_environment() {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    const std::string_view entry(*e);
    if (entry.starts_with("LC_ALL=") || entry.starts_with("LANG=")) continue;
    env.emplace_back(entry);
  }
  env.emplace_back("LC_ALL=C");
  env.emplace_back("LANG=C");
  return env;
}

void reader_thread(int fd, int stop_fd, GitChannel& channel, int stream_number) {
  std::string pending;
  char block[kReadBlock];
  auto send_failure = [&](Error e) { channel.send(GitChunk{stream_number, {}, std::move(e)}); };
  for (;;) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {stop_fd, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      send_failure(Error::from_errno(errno, "poll"));
      break;
    }
    if (fds[1].revents) break;
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      send_failure(Error::from_errno(errno));
      break;
    }
    if (n == 0) {
      if (!pending.empty()) send_failure(Error::invalid_data("incomplete UTF-8 output"));
      break;
    }
    pending.append(block, static_cast<std::size_t>(n));
    const Utf8Prefix prefix = utf8_valid_prefix(pending);
    if (prefix.valid < pending.size() && !prefix.rest_incomplete) {
      send_failure(Error::invalid_data("Git output must be UTF-8"));
      break;
    }
    if (prefix.valid == 0) continue;
    if (!channel.send(GitChunk{stream_number, pending.substr(0, prefix.valid), std::nullopt})) break;
    pending.erase(0, prefix.valid);
  }
  channel.sender_done();
}

// Children start with the default SIGPIPE action, whatever this process does.
class SpawnAttributes {
 public:
  explicit SpawnAttributes(bool own_group) {
    posix_spawnattr_init(&attr_);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr_, &defaults);
    short flags = POSIX_SPAWN_SETSIGDEF;
    if (own_group) {
      flags |= POSIX_SPAWN_SETPGROUP;
      posix_spawnattr_setpgroup(&attr_, 0);
    }
    posix_spawnattr_setflags(&attr_, flags);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  const posix_spawnattr_t* get() const { return &attr_; }

 private:
  posix_spawnattr_t attr_;
};

}  // namespace

bool is_git_program(const std::string& program) {
  const auto slash = program.find_last_of("/\\");
  const std::string name = ascii_lowercase(slash == std::string::npos ? program : program.substr(slash + 1));
  return name == "git" || name == "git.exe";
}

Result<int> run_command_inherited(const std::vector<std::string>& command) {
  auto argv = argv_of(command);
  pid_t pid = 0;
  const SpawnAttributes attr(false);
  const int err = ::posix_spawnp(&pid, argv[0], nullptr, attr.get(), argv.data(), environ);
  if (err != 0) return fail_errno(err, command.front());
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return fail_errno(errno, "waitpid");
  return exit_code_of(status);
}

Result<int> run_git_capture_native(const std::vector<std::string>& command, int out_fd) {
  auto out_pipe = make_pipe();
  if (!out_pipe) return fail(out_pipe.error());
  auto err_pipe = make_pipe();
  if (!err_pipe) return fail(err_pipe.error());
  auto stop_pipe = make_pipe();
  if (!stop_pipe) return fail(stop_pipe.error());

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out_pipe->second.get(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err_pipe->second.get(), STDERR_FILENO);
  // Its own process group, so that Git's helpers go down with it.
  const SpawnAttributes attr(true);
  const auto env_strings = c_locale_environment();
  auto env = argv_of(env_strings);
  auto argv = argv_of(command);
  pid_t pid = 0;
  const int spawn_err = ::posix_spawnp(&pid, argv[0], &actions, attr.get(), argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  out_pipe->second.reset();
  err_pipe->second.reset();
  if (spawn_err != 0) return fail_errno(spawn_err, command.front());

  std::optional<int> exit_status;
  auto kill_group = [&] {
    ::kill(-pid, SIGKILL);
    if (!exit_status) ::kill(pid, SIGKILL);
  };
  auto reap = [&](bool block) {
    if (exit_status) return;
    int status = 0;
    pid_t r;
    do {
      r = ::waitpid(pid, &status, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == pid) exit_status = exit_code_of(status);
  };

  std::string title;
  for (const auto& value : command) title += (title.empty() ? "" : " ") + to_utf8_lossy(value);
  auto stream = native_view_begin(out_fd, ViewKind::git, title);
  if (!stream) {
    kill_group();
    reap(true);
    return fail(stream.error());
  }

  GitChannel channel(kChannelCapacity, 2);
  std::thread out_reader(reader_thread, out_pipe->first.get(), stop_pipe->first.get(), std::ref(channel), 0);
  std::thread err_reader(reader_thread, err_pipe->first.get(), stop_pipe->first.get(), std::ref(channel), 1);
  auto stop_readers = [&] { [[maybe_unused]] auto n = ::write(stop_pipe->second.get(), "x", 1); };

  std::optional<Error> failure;
  std::optional<std::chrono::steady_clock::time_point> exited_at;
  for (;;) {
    GitChunk chunk;
    const auto got = channel.receive(chunk, kPollInterval);
    if (got == GitChannel::Receive::ended) break;
    if (got == GitChannel::Receive::timed_out) {
      reap(false);
      if (exit_status && !exited_at) exited_at = std::chrono::steady_clock::now();
      if (exited_at && std::chrono::steady_clock::now() - *exited_at > kPipeGrace) {
        // Something Git started still holds the pipes: stop waiting for it.
        kill_group();
        stop_readers();
      }
      continue;
    }
    if (chunk.failure) {
      failure = std::move(chunk.failure);
      break;
    }
    if (auto s = native_view_write_text(*stream, chunk.text, chunk.stream); !s) {
      failure = s.error();
      break;
    }
  }
  if (failure) kill_group();
  // The readers end at once: they watch the stop pipe, and a closed receiver
  // fails their sends.
  stop_readers();
  channel.close_receiver();
  reap(true);
  out_reader.join();
  err_reader.join();

  const int end_code = failure ? 1 : exit_status.value_or(1);
  if (auto s = native_view_end(*stream, end_code); !s) return fail(s.error());
  if (failure) return fail(std::move(*failure));
  return exit_status.value_or(1);
}

}  // namespace tivask::app
