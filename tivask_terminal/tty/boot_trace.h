#pragma once
// Two diagnostic traces on standard error, each switched on for the whole
// process by an environment variable being present (any value, also empty):
// TIVASK_BOOT_TRACE for the pty milestones, TIVASK_RESIZE_TRACE for resizes.

#include <cstddef>
#include <string>
#include <string_view>

namespace tivask::tty {

bool boot_trace_enabled();
bool resize_trace_enabled();

// "[pty  +" milliseconds since the first trace of the process (one decimal,
// seven wide) "ms] " message, when the boot trace is on.
void boot_trace(std::string_view message);

// At most `limit` bytes of `bytes` with controls and non-ASCII escaped.
std::string escape_for_trace(std::string_view bytes, std::size_t limit = 200);

}  // namespace tivask::tty
