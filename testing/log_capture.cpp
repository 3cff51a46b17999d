#include "testing/log_capture.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace tivask::testing {

namespace {

class RecordingLogger final : public Logger {
 public:
  void log(const LogRecord& record) override {
    std::lock_guard lock(mutex);
    if (recording) messages.emplace_back(record.message);
  }
  std::mutex mutex;
  bool recording = false;
  std::vector<std::string> messages;
};

RecordingLogger* recorder() {
  static RecordingLogger* instance = [] {
    auto logger = std::make_unique<RecordingLogger>();
    RecordingLogger* raw = logger.get();
    return log::install(std::move(logger)) ? raw : nullptr;
  }();
  return instance;
}

}  // namespace

LogCapture::LogCapture(LogLevel level) : previous_level_(log::max_level()) {
  log::set_max_level(level);
  if (RecordingLogger* r = recorder()) {
    std::lock_guard lock(r->mutex);
    r->messages.clear();
    r->recording = true;
  }
}

LogCapture::~LogCapture() {
  if (RecordingLogger* r = recorder()) {
    std::lock_guard lock(r->mutex);
    r->recording = false;
    r->messages.clear();
  }
  log::set_max_level(previous_level_);
}

bool LogCapture::available() const { return recorder() != nullptr; }

std::vector<std::string> LogCapture::messages() const {
  RecordingLogger* r = recorder();
  if (!r) return {};
  std::lock_guard lock(r->mutex);
  return r->messages;
}

bool LogCapture::contains(std::string_view message) const {
  const std::vector<std::string> all = messages();
  return std::find(all.begin(), all.end(), message) != all.end();
}

}  // namespace tivask::testing
