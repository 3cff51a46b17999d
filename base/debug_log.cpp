#include "base/debug_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "base/ascii_text.h"
#include "base/config_dir.h"
#include "base/env.h"

namespace tivask {

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::optional<std::string> utf8_var(const char* name) {
  auto value = env_var(name);
  if (value && !is_valid_utf8(*value)) return std::nullopt;
  return value;
}
}  // namespace

bool debug_log_switch_value(const std::optional<std::string>& primary, const std::optional<std::string>& legacy) {
  const auto& chosen = primary ? primary : legacy;
  if (!chosen) return false;
  const auto value = trim(*chosen);
  return !value.empty() && value != "0" && !ascii_equal_ignore_case(value, "false");
}

bool debug_log_enabled() {
  static const bool on = debug_log_switch_value(utf8_var("MIRVOL_DEBUG_LOG"), utf8_var("TIVASK_DEBUG_LOG"));
  return on;
}

bool boot_trace_enabled() {
  static const bool on = env_var("TIVASK_BOOT_TRACE").has_value();
  return on;
}

bool trace_enter_enabled() {
  static const bool on = env_var("TIVASK_TRACE_ENTER") == std::optional<std::string>("1");
  return on;
}

bool resize_trace_enabled() {
  static const bool on = env_var("TIVASK_RESIZE_TRACE").has_value();
  return on;
}

std::string format_debug_log_line(std::chrono::system_clock::time_point now, int pid, std::string_view message) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  if (ms < 0) return fmt::format("[0.000 pid={}] {}\n", pid, message);
  return fmt::format("[{}.{:03} pid={}] {}\n", ms / 1000, ms % 1000, pid, message);
}

void debug_log_line(std::string_view message) {
  if (!debug_log_enabled()) return;
  static const std::filesystem::path path = [] {
    const auto dir = config_dir();
    std::error_code ec;
    create_private_dirs(dir, ec);
    return dir / "mirvol_debug.log";
  }();
  const auto line = format_debug_log_line(std::chrono::system_clock::now(), ::getpid(), message);
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  [[maybe_unused]] auto ignored = ::write(fd, line.data(), line.size());  // one write: whole lines under O_APPEND
  ::close(fd);
}

}  // namespace tivask
