#include "tivask_app/main/boot_trace.h"

#include <cstdio>

#include <fmt/format.h>

#include "base/env.h"

namespace tivask::app {

std::chrono::steady_clock::time_point boot_clock() {
  static const auto start = std::chrono::steady_clock::now();
  return start;
}

std::string format_boot_trace_line(std::chrono::nanoseconds elapsed, std::string_view label) {
  const double ms = std::chrono::duration<double, std::milli>(elapsed).count();
  return fmt::format("[boot +{:>7.1f}ms] {}\n", ms, label);
}

void boot_trace(std::string_view label) {
  const auto start = boot_clock();
  static const bool enabled = env_var("TIVASK_BOOT_TRACE").has_value();
  if (!enabled) return;
  const auto line = format_boot_trace_line(std::chrono::steady_clock::now() - start, label);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace tivask::app
