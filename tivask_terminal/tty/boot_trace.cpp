#include "tivask_terminal/tty/boot_trace.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tivask::tty {

bool boot_trace_enabled() {
  static const bool enabled = std::getenv("TIVASK_BOOT_TRACE") != nullptr;
  return enabled;
}

bool resize_trace_enabled() {
  static const bool enabled = std::getenv("TIVASK_RESIZE_TRACE") != nullptr;
  return enabled;
}

void boot_trace(std::string_view message) {
  if (!boot_trace_enabled()) return;
  static const auto start = std::chrono::steady_clock::now();
  const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const auto line = fmt::format("[pty  +{:7.1f}ms] {}\n", ms, message);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string escape_for_trace(std::string_view bytes, std::size_t limit) {
  std::string out;
  for (const char c : bytes.substr(0, limit)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      out += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      out += fmt::format("\\x{:02x}", byte);
    }
  }
  return out;
}

}  // namespace tivask::tty
