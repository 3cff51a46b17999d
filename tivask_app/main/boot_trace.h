#pragma once
// Start-up timing lines on standard error, on when TIVASK_BOOT_TRACE is set
// (any value, also empty). Every line measures from the first read of the
// boot clock.

#include <chrono>
#include <string>
#include <string_view>

namespace tivask::app {

// The process-wide instant, fixed the first time it is read.
std::chrono::steady_clock::time_point boot_clock();

// "[boot +    0.0ms] <label>\n": elapsed milliseconds, one decimal, right-aligned in 7 characters.
std::string format_boot_trace_line(std::chrono::nanoseconds elapsed, std::string_view label);

// Writes the line for `label` when tracing is on.
void boot_trace(std::string_view label);

}  // namespace tivask::app
