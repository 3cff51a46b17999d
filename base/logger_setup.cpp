#include "base/logger_setup.h"

#include <unistd.h>

#include <cstdlib>

#include <fmt/format.h>

#include "base/config_dir.h"
#include "base/file_logger.h"

namespace tivask {

LogLevel log_level_for(const LogVerbosity& o) {
  if (o.verbose == 1) return LogLevel::info;
  if (o.verbose == 2) return LogLevel::debug;
  if (o.verbose >= 3) {
    if (o.quiet == 0) return LogLevel::trace;
    return o.quiet == 1 ? LogLevel::error : LogLevel::off;
  }
  if (o.print_events) return LogLevel::info;
  if (o.quiet == 0) return LogLevel::warn;
  return o.quiet == 1 ? LogLevel::error : LogLevel::off;
}

std::filesystem::path log_file_path_for_process() {
  const auto dir = runtime_dir().value_or(temp_dir());
  return dir / fmt::format("Mirvol-{}.log", ::getpid());
}

Result<std::filesystem::path> init_logger(const LogVerbosity& options) {
  const auto path = log_file_path_for_process();
  ::setenv("MIRVOL_LOG", path.c_str(), 1);
  ::setenv("TIVASK_LOG", path.c_str(), 1);
  auto logger = std::make_unique<FileLogger>(path, extra_log_roots());
  log::set_max_level(log_level_for(options));
  if (!log::install(std::move(logger))) return fail(Error::other("a process logger is already installed"));
  return path;
}

}  // namespace tivask
