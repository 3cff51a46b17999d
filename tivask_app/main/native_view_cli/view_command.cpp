#include "tivask_app/main/native_view_cli/view_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <fmt/format.h>

#include "base/env.h"
#include "tivask_app/main/native_view_cli/git_capture.h"
#include "tivask_app/main/native_view_cli/native_view_stream.h"
#include "tivask_app/main/utf8_lossy.h"

namespace tivask::app {

namespace {

using native_view_cli::Options;

struct InputFd {
  int fd = -1;
  bool owned = false;
  ~InputFd() {
    if (owned) ::close(fd);
  }
};

Result<int> open_input(const Options& options, const ViewIo& io, InputFd& input) {
  if (!options.input) {
    input.fd = io.in_fd;
    return 0;
  }
  input.fd = ::open(options.input->c_str(), O_RDONLY | O_CLOEXEC);
  if (input.fd < 0) return fail_errno(errno, options.input->string());
  input.owned = true;
  return 0;
}

// Reads at most `limit` bytes.
Result<std::string> read_up_to(int fd, std::size_t limit) {
  std::string data;
  char block[65536];
  while (data.size() < limit) {
    const ssize_t n = ::read(fd, block, std::min(sizeof block, limit - data.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail_errno(errno);
    }
    if (n == 0) break;
    data.append(block, static_cast<std::size_t>(n));
  }
  return data;
}

Status copy_all(int from, int to) {
  char block[65536];
  for (;;) {
    const ssize_t n = ::read(from, block, sizeof block);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail_errno(errno);
    }
    if (n == 0) return {};
    if (auto s = write_all_fd(to, std::string_view(block, static_cast<std::size_t>(n))); !s) return s;
  }
}

Result<int> input_road(const Options& options, const ViewIo& io, bool native) {
  InputFd input;
  if (auto opened = open_input(options, io, input); !opened) return fail(opened.error());
  if (!native) {
    if (auto s = copy_all(input.fd, io.out_fd); !s) return fail(s.error());
    return 0;
  }
  auto data = read_up_to(input.fd, kNativeInputLimit + 1);
  if (!data) return fail(data.error());
  if (data->size() > kNativeInputLimit)
    return fail(Error::invalid_data("native input exceeds 4 MiB; use --plain or split the dataset"));
  if (!is_valid_utf8(*data)) return fail(Error::invalid_data("input must be UTF-8"));
  std::string title = "stdin";
  if (options.input) {
    const auto name = options.input->filename().string();
    if (!name.empty() && name != "." && name != "..") title = to_utf8_lossy(name);
  }
  auto stream = native_view_begin(io.out_fd, options.kind, title);
  if (!stream) return fail(stream.error());
  if (auto s = native_view_write_text(*stream, *data, 0); !s) return fail(s.error());
  if (auto s = native_view_end(*stream, 0); !s) return fail(s.error());
  return 0;
}

Result<int> command_road(const Options& options, const ViewIo& io, bool native) {
  if (options.kind != ViewKind::git || !is_git_program(options.command.front()))
    return fail(Error::invalid_data("command capture requires --type git -- git <arguments>"));
  if (!native) return run_command_inherited(options.command);
  return run_git_capture_native(options.command, io.out_fd);
}

}  // namespace

bool view_output_is_native(const Options& options, int out_fd) {
  if (options.plain) return false;
  if (options.native) return true;
  if (!::isatty(out_fd)) return false;
  const auto flag = env_var("MIRVOL_NATIVE_RESULTS");
  return flag && *flag == "1";
}

int run_view_command(Options options, const ViewIo& io) {
  // A closed output is an error to report (and Git to stop), not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  const bool native = view_output_is_native(options, io.out_fd);
  auto result = options.command.empty() ? input_road(options, io, native) : command_road(options, io, native);
  if (!result) {
    fmt::print(io.err, "mirvol view: {}\n", result.error().message);
    std::fflush(io.err);
    return 1;
  }
  return *result;
}

}  // namespace tivask::app
