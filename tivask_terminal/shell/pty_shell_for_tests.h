#pragma once
// Tests only: a real shell on a pseudo-terminal, driven by writing input and
// waiting for output. Header-only so that it stays out of the library.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tivask::shell::testing {

// What the integrations write where a prompt begins.
inline constexpr std::string_view kPromptStart = "\x1b]133;A\a";

// A minimal login-like environment for a shell under test.
inline std::map<std::string, std::string> shell_test_env(const std::string& home, const std::string& config_dir) {
  return {
      {"HOME", home},
      {"PATH", "/usr/local/bin:/usr/bin:/bin"},
      {"TERM", "xterm-256color"},
      {"LANG", "C.UTF-8"},
      {"MIRVOL_CONFIG_DIR", config_dir},
  };
}

class PtyShell {
 public:
  // Starts `program` in `cwd` with exactly `env` as its environment.
  PtyShell(const std::string& program, const std::vector<std::string>& args,
           const std::map<std::string, std::string>& env, const std::string& cwd) {
    std::vector<std::string> argv_text{program};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<std::string> env_text;
    for (const auto& [name, value] : env) env_text.push_back(name + "=" + value);
    std::vector<char*> argv;
    for (auto& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);
    winsize size{24, 200, 0, 0};
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      if (::chdir(cwd.c_str()) != 0) ::_exit(126);
      ::execve(program.c_str(), argv.data(), envp.data());
      ::_exit(127);
    }
    if (master_ >= 0) ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  }
  ~PtyShell() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    if (master_ >= 0) ::close(master_);
  }
  PtyShell(const PtyShell&) = delete;
  PtyShell& operator=(const PtyShell&) = delete;

  bool started() const { return pid_ > 0 && master_ >= 0; }

  void send(std::string_view text) {
    while (!text.empty()) {
      const ssize_t n = ::write(master_, text.data(), text.size());
      if (n <= 0) return;
      text.remove_prefix(static_cast<size_t>(n));
    }
  }

  // Reads until `needle` appears after `from` in the output; false on timeout
  // or end of output.
  bool wait_for(std::string_view needle, size_t from = 0,
                std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (output_.find(needle, from) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd pfd{master_, POLLIN, 0};
      if (::poll(&pfd, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) return false;
      output_.append(buffer, static_cast<size_t>(n));
    }
    return true;
  }

  const std::string& output() const { return output_; }

  // Runs `line` and waits for the next prompt start (then briefly for
  // `settle`, the end of the prompt); gives the output since the line.
  std::string run(const std::string& line, std::string_view settle = {}) {
    const size_t from = output_.size();
    send(line + "\n");
    if (!wait_for(kPromptStart, from)) return output_.substr(from) + "<no prompt>";
    if (!settle.empty()) wait_for(settle, output_.rfind(kPromptStart), std::chrono::milliseconds(500));
    return output_.substr(from);
  }

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  std::string output_;
};

// Standard Base64 without line breaks; stops at the first character outside
// the alphabet.
inline std::string decode_base64(std::string_view text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (char c : text) {
    const int v = value(c);
    if (v < 0) break;
    bits = (bits << 6) | static_cast<unsigned>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<char>((bits >> count) & 0xff));
    }
  }
  return out;
}

// The decoded values of every "SetUserVar=<name>=" report in `output`.
inline std::vector<std::string> user_var_reports(std::string_view output, std::string_view name) {
  std::vector<std::string> values;
  const std::string marker = "\x1b]1337;SetUserVar=" + std::string(name) + "=";
  for (size_t at = output.find(marker); at != std::string_view::npos; at = output.find(marker, at + 1)) {
    const size_t start = at + marker.size();
    const size_t end = output.find('\a', start);
    if (end == std::string_view::npos) break;
    values.push_back(decode_base64(output.substr(start, end - start)));
  }
  return values;
}

}  // namespace tivask::shell::testing
