#pragma once
// The process-wide logging facade. Code everywhere writes records with a
// level, a target ("tivask::settings") and a message; one logger, installed at
// launch, decides what is written where. Before it is installed (and in
// sub-commands, which run without one) every record is dropped.
//
//   tivask::log::warn("tivask::settings", "Could not save settings: {}", err.what());

#include <fmt/format.h>

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace tivask {

// In decreasing severity; `off` disables everything.
enum class LogLevel : unsigned char { off = 0, error, warn, info, debug, trace };

struct LogRecord {
  LogLevel level;
  std::string_view target;
  std::string_view message;
};

class Logger {
 public:
  virtual ~Logger() = default;
  virtual void log(const LogRecord& record) = 0;
};

namespace log {

namespace detail {
// Read at every call site (some on the terminal's per-line path): inline, so
// a disabled record costs a load and a compare.
inline std::atomic<LogLevel> g_max_level{LogLevel::off};
}  // namespace detail

// The level below which call sites do not even format their message.
inline LogLevel max_level() { return detail::g_max_level.load(std::memory_order_relaxed); }
inline void set_max_level(LogLevel level) { detail::g_max_level.store(level, std::memory_order_relaxed); }

inline bool enabled(LogLevel level) {
  return level != LogLevel::off && static_cast<int>(level) <= static_cast<int>(max_level());
}

// Installs the process logger once. Returns false (and discards `logger`) when
// one is installed already.
bool install(std::unique_ptr<Logger> logger);

// Hands a record to the installed logger, if any.
void write(LogLevel level, std::string_view target, std::string_view message);

template <class... Args>
void at(LogLevel level, std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  if (!enabled(level)) return;
  write(level, target, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  at(LogLevel::error, target, format, std::forward<Args>(args)...);
}
template <class... Args>
void warn(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  at(LogLevel::warn, target, format, std::forward<Args>(args)...);
}
template <class... Args>
void info(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  at(LogLevel::info, target, format, std::forward<Args>(args)...);
}
template <class... Args>
void debug(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  at(LogLevel::debug, target, format, std::forward<Args>(args)...);
}
template <class... Args>
void trace(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  at(LogLevel::trace, target, format, std::forward<Args>(args)...);
}

}  // namespace log
}  // namespace tivask
