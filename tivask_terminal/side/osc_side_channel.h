#pragma once
// Interpretation of the OSC bodies the pre-scanner keeps: working directory,
// shell marks, user variables, progress, notifications, agent states, hook
// relay and view messages, inline image files. Malformed bodies give nothing.

#include <optional>
#include <string_view>

#include "tivask_terminal/side/prescan_event.h"

namespace tivask::terminal {

// `body` is what follows ESC "]"; `complete` is false when capture stopped
// at a size limit; `terminator_length` is 1 for BEL, 2 for ESC "\".
std::optional<PrescanEventKind> parse_osc_side_channel(std::string_view body, bool complete,
                                                       std::size_t terminator_length);

// The single rules, each given the text after its prefix.
std::optional<prescan::WorkingDirectory> parse_osc7_directory(std::string_view text);
std::optional<prescan::WorkingDirectory> parse_osc9_9_directory(std::string_view text);
std::optional<PrescanEventKind> parse_shell_mark(std::string_view text);
std::optional<prescan::UserVariable> parse_user_variable(std::string_view text);
std::optional<PrescanEventKind> parse_osc9(std::string_view text);
std::optional<prescan::HookMessage> parse_hook_message(std::string_view text);

}  // namespace tivask::terminal
