#pragma once
// UTF-8 helpers for texts that arrive as raw bytes (paths, arguments, pipes).

#include <string>
#include <string_view>

namespace tivask::app {

// Invalid sequences replaced by U+FFFD.
std::string to_utf8_lossy(std::string_view bytes);

}  // namespace tivask::app
