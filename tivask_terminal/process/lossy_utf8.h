#pragma once
// Process output decoded as UTF-8 for display and parsing: every invalid
// sequence becomes U+FFFD.

#include <string>
#include <string_view>

namespace tivask::process {

std::string lossy_utf8(std::string_view bytes);

}  // namespace tivask::process
