#pragma once
// Records the process log while alive, for tests that check what was logged.
// It installs the process logger once; in a process where another logger was
// installed first nothing is recorded and `available()` says so.

#include <string>
#include <vector>

#include "base/log.h"

namespace tivask::testing {

class LogCapture {
 public:
  explicit LogCapture(LogLevel level = LogLevel::trace);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool available() const;
  // Every recorded message, in order.
  std::vector<std::string> messages() const;
  bool contains(std::string_view message) const;

 private:
  LogLevel previous_level_;
};

}  // namespace tivask::testing
