#include "base/panic.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>

#include <fmt/format.h>

#include "base/config_dir.h"
#include "base/thread.h"

namespace tivask {

namespace {
std::mutex g_presenter_mutex;
MessageBoxPresenter g_presenter;
// Kept as a plain C string so the signal handler can use it.
char g_panic_log_path[4096] = {0};
bool g_installed = false;

void append_to_log(const std::string& record) {
  if (g_panic_log_path[0] == '\0') return;
  // Only appended, never truncated; nothing is created when the folder is missing.
  const int fd = ::open(g_panic_log_path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;
  [[maybe_unused]] auto ignored = ::write(fd, record.data(), record.size());
  ::close(fd);
}

MessageBoxPresenter presenter() {
  std::lock_guard lock(g_presenter_mutex);
  return g_presenter;
}

void on_terminate() {
  std::optional<std::string> message;
  if (auto current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
    }
  }
  report_panic_text(format_panic_text("<uncaught exception>", 0, 0, message));
  std::_Exit(101);
}

void on_fatal_signal(int signal) {
  // Async-signal-safe only: fixed buffers, write(2), open(2).
  char text[96];
  const char* name = sigabbrev_np(signal);
  int len = std::snprintf(text, sizeof text, "panicked at signal %s:\nfatal signal %d\n", name ? name : "?", signal);
  if (len > 0) {
    [[maybe_unused]] auto ignored = ::write(STDERR_FILENO, text, static_cast<size_t>(len));
    if (g_panic_log_path[0] != '\0') {
      const int fd = ::open(g_panic_log_path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
      if (fd >= 0) {
        ignored = ::write(fd, text, static_cast<size_t>(len));
        ignored = ::write(fd, "\n", 1);
        ::close(fd);
      }
    }
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
}  // namespace

void set_message_box_presenter(MessageBoxPresenter p) {
  std::lock_guard lock(g_presenter_mutex);
  g_presenter = std::move(p);
}

std::string format_panic_text(std::string_view file, unsigned line, unsigned column,
                              const std::optional<std::string>& message) {
  std::string text = fmt::format("panicked at {}:{}:{}", file, line, column);
  if (message) {
    text += ":\n";
    text += *message;
  }
  return text;
}

void install_panic_hook() { install_panic_hook(config_dir() / "mirvol-panic.log"); }

void install_panic_hook(std::filesystem::path log_path) {
  const auto text = log_path.string();
  const auto n = std::min(text.size(), sizeof g_panic_log_path - 1);
  std::memcpy(g_panic_log_path, text.data(), n);
  g_panic_log_path[n] = '\0';
  if (g_installed) return;
  g_installed = true;
  std::set_terminate(on_terminate);
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, on_fatal_signal);
}

void report_panic_text(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
  append_to_log(text + "\n\n");
  if (auto show = presenter()) {
    // The failing thread waits until the user dismisses the box.
    auto dialog = spawn_named_thread("panic-dialog", [show, text] {
      show("Mirvol: Runtime Error", text + "\n\nPress Ctrl-C to Copy");
    });
    dialog.join();
  }
}

void panic(std::string_view message, std::source_location where) {
  report_panic_text(format_panic_text(where.file_name(), where.line(), where.column(), std::string(message)));
  std::_Exit(101);
}

void show_fatal_error(const std::string& text, bool want_box) {
  std::fprintf(stderr, "Error: %s\n", text.c_str());
  std::fflush(stderr);
  if (!want_box || ::isatty(STDERR_FILENO)) return;
  if (auto show = presenter()) show("Mirvol", text);
}

}  // namespace tivask
