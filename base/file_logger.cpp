#include "base/file_logger.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/env.h"
#include "base/error.h"
#include "base/fd_io.h"

namespace tivask {

namespace {
std::string_view level_name(LogLevel level) {
  switch (level) {
    case LogLevel::error: return "ERROR";
    case LogLevel::warn: return "WARN";
    case LogLevel::info: return "INFO";
    case LogLevel::debug: return "DEBUG";
    case LogLevel::trace: return "TRACE";
    case LogLevel::off: break;
  }
  return "OFF";
}

void write_stdout(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}
}  // namespace

std::string_view log_target_root(std::string_view target) {
  const auto colon = target.find(':');
  return colon == std::string_view::npos ? target : target.substr(0, colon);
}

std::string format_log_record(std::chrono::nanoseconds since_start, LogLevel level, std::string_view root,
                              std::string_view message) {
  if (since_start.count() < 0) since_start = std::chrono::nanoseconds{0};
  const long long total = since_start.count();
  const std::string header =
      fmt::format("[{}.{:09}s] [{:<5}] [{}] ", total / 1'000'000'000, total % 1'000'000'000, level_name(level), root);
  const std::string indent(header.size(), ' ');
  std::string out = header;
  std::size_t start = 0;
  while (true) {
    const auto lf = message.find('\n', start);
    out.append(message.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start));
    out.push_back('\n');
    if (lf == std::string_view::npos) break;
    out.append(indent);
    start = lf + 1;
  }
  return out;
}

bool log_target_passes(LogLevel level, LogLevel max_level, std::string_view root,
                       const std::vector<std::string>& extra_roots) {
  if (max_level == LogLevel::trace && (level == LogLevel::error || level == LogLevel::warn)) return true;
  for (auto fixed : kFixedLogRoots) {
    if (root == fixed) return true;
  }
  for (const auto& extra : extra_roots) {
    if (root == extra) return true;
  }
  return false;
}

const std::vector<std::string>& extra_log_roots() {
  static const std::vector<std::string> roots = [] {
    std::vector<std::string> out;
    std::optional<std::string> value;
    for (const char* name : {"MIRVOL_EXTRA_LOG_TARGETS", "TIVASK_EXTRA_LOG_TARGETS"}) {
      auto v = env_var(name);
      if (v && is_valid_utf8(*v)) {
        value = std::move(v);
        break;
      }
    }
    if (!value) return out;
    std::size_t start = 0;
    while (true) {
      const auto semi = value->find(';', start);
      out.push_back(value->substr(start, semi == std::string::npos ? std::string::npos : semi - start));
      if (semi == std::string::npos) break;
      start = semi + 1;
    }
    return out;
  }();
  return roots;
}

FileLogger::FileLogger(std::filesystem::path path, std::vector<std::string> extra_roots, ConsoleSink console,
                       Clock::time_point start)
    : path_(std::move(path)),
      extra_roots_(std::move(extra_roots)),
      console_(console ? std::move(console) : ConsoleSink(write_stdout)),
      start_(start) {}

FileLogger::~FileLogger() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileLogger::file_created() const {
  std::lock_guard lock(file_mutex_);
  return created_;
}

void FileLogger::log(const LogRecord& record) {
  if (!log::enabled(record.level)) return;
  const auto root = log_target_root(record.target);
  if (!log_target_passes(record.level, log::max_level(), root, extra_roots_)) return;
  const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start_);
  const std::string text = format_log_record(elapsed, record.level, root, record.message);
  write_file(text);
  std::lock_guard lock(console_mutex_);
  console_(text);
}

void FileLogger::write_file(std::string_view text) {
  std::lock_guard lock(file_mutex_);
  struct stat st;
  if (fd_ >= 0 && ::stat(path_.c_str(), &st) != 0) {
    // The file was deleted under us: start a new one.
    ::close(fd_);
    fd_ = -1;
  }
  if (fd_ < 0) {
    // Create-new and no links followed: the name is predictable, so a file
    // someone else planted there is never written to.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      const int err = errno;
      std::lock_guard console_lock(console_mutex_);
      console_(fmt::format("Unable to create log file: {}\n", Error::from_errno(err).what()));
      return;
    }
    fd_ = fd;
    created_ = true;
    std::lock_guard console_lock(console_mutex_);
    console_(fmt::format("Created log file at \"{}\"\n", path_.string()));
  }
  // Logging never fails the caller.
  (void)write_all(fd_, text);
}

}  // namespace tivask
