#pragma once
// The separate debug log ("mirvol_debug.log" in the configuration directory)
// and the developer switches, each read once per process.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tivask {

// MIRVOL_DEBUG_LOG, else TIVASK_DEBUG_LOG: on unless empty, "0" or "false" after trimming.
bool debug_log_enabled();
bool debug_log_switch_value(const std::optional<std::string>& primary, const std::optional<std::string>& legacy);
bool boot_trace_enabled();   // TIVASK_BOOT_TRACE set
bool trace_enter_enabled();  // TIVASK_TRACE_ENTER exactly "1"
bool resize_trace_enabled(); // TIVASK_RESIZE_TRACE set

// "[<secs>.<ms> pid=<pid>] <message>\n" appended when the debug log is on.
void debug_log_line(std::string_view message);
std::string format_debug_log_line(std::chrono::system_clock::time_point now, int pid, std::string_view message);

}  // namespace tivask
