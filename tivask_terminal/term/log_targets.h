#pragma once

#include <string_view>

namespace tivask::terminal::log_target {
inline constexpr std::string_view kTerm = "tivask_terminal::term";
inline constexpr std::string_view kClear = "tivask_terminal::term::clear";
inline constexpr std::string_view kTitle = "tivask_terminal::term::title";
inline constexpr std::string_view kKeyboard = "tivask_terminal::term::keyboard";
// The escape-sequence dispatch's own lines.
inline constexpr std::string_view kDispatch = "tivask_terminal::ansi";
}  // namespace tivask::terminal::log_target
