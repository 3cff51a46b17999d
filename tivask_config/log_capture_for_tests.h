#pragma once
// Test-only: captures log records of the calling test process. The logger is
// installed once per process; each LogCapture sees the records made while it
// lives.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace tivask::config::testing {

struct CapturedRecord {
  LogLevel level;
  std::string target;
  std::string message;
};

class LogCapture {
 public:
  LogCapture() {
    static bool installed = [] {
      log::install(std::make_unique<Sink>());
      return true;
    }();
    (void)installed;
    log::set_max_level(LogLevel::trace);
    std::lock_guard lock(mutex());
    records().clear();
  }
  ~LogCapture() { log::set_max_level(LogLevel::off); }

  std::vector<CapturedRecord> take() {
    std::lock_guard lock(mutex());
    return std::move(records());
  }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (auto& r : take()) out.push_back(r.message);
    return out;
  }

 private:
  struct Sink : Logger {
    void log(const LogRecord& r) override {
      std::lock_guard lock(mutex());
      records().push_back({r.level, std::string(r.target), std::string(r.message)});
    }
  };
  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static std::vector<CapturedRecord>& records() {
    static std::vector<CapturedRecord> r;
    return r;
  }
};

}  // namespace tivask::config::testing
