#pragma once
// The program's logger: filters records by the root of their target, formats
// them with the time since start-up, and writes each whole record to the
// per-process log file (created at the first record that passes) and to
// standard output.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace tivask {

// The roots every build lets through; others need MIRVOL_EXTRA_LOG_TARGETS.
inline constexpr std::string_view kFixedLogRoots[] = {"tivask", "tivask_terminal", "tivask_config_derive"};

// The target up to its first ':' (the whole target when it has none).
std::string_view log_target_root(std::string_view target);

// "[1.500000000s] [INFO ] [tivask] message", continuation lines indented to the
// message column, ending with a line feed.
std::string format_log_record(std::chrono::nanoseconds since_start, LogLevel level, std::string_view root,
                              std::string_view message);

// Whether a record passes the target filter.
bool log_target_passes(LogLevel level, LogLevel max_level, std::string_view root,
                       const std::vector<std::string>& extra_roots);

// MIRVOL_EXTRA_LOG_TARGETS, else TIVASK_EXTRA_LOG_TARGETS, split at ';' (read once per process).
const std::vector<std::string>& extra_log_roots();

class FileLogger final : public Logger {
 public:
  using Clock = std::chrono::steady_clock;
  using ConsoleSink = std::function<void(std::string_view)>;

  // `console` receives whole records and the logger's own notices; the default
  // writes to standard output.
  FileLogger(std::filesystem::path path, std::vector<std::string> extra_roots, ConsoleSink console = {},
             Clock::time_point start = Clock::now());
  ~FileLogger() override;

  void log(const LogRecord& record) override;

  const std::filesystem::path& path() const { return path_; }
  bool file_created() const;

 private:
  void write_file(std::string_view text);

  std::filesystem::path path_;
  std::vector<std::string> extra_roots_;
  ConsoleSink console_;
  Clock::time_point start_;

  mutable std::mutex file_mutex_;
  int fd_ = -1;
  bool created_ = false;
  std::mutex console_mutex_;
};

}  // namespace tivask
