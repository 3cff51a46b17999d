#include "base/log.h"

#include <mutex>

namespace tivask::log {

namespace {
std::atomic<Logger*> g_logger{nullptr};
std::mutex g_install_mutex;
}  // namespace

bool install(std::unique_ptr<Logger> logger) {
  // A concurrent installer waits for the first one to finish, then fails.
  std::lock_guard lock(g_install_mutex);
  if (g_logger.load(std::memory_order_acquire) != nullptr) return false;
  // The logger lives for the rest of the process: records may arrive from
  // threads that outlive main's locals.
  g_logger.store(logger.release(), std::memory_order_release);
  return true;
}

void write(LogLevel level, std::string_view target, std::string_view message) {
  if (Logger* logger = g_logger.load(std::memory_order_acquire)) {
    logger->log(LogRecord{level, target, message});
  }
}

}  // namespace tivask::log
