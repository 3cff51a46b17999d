#pragma once

#include <string>
#include <string_view>

namespace tivask {

// Between double quotes, with backslashes, quotes and control characters
// escaped (\n, \t, \u{1b}...): how paths and texts appear inside messages.
std::string quoted_text(std::string_view text);

}  // namespace tivask
