#pragma once

#include <string>
#include <string_view>

namespace tivask::terminal {

// The code points of a UTF-8 text; invalid sequences are left out.
std::u32string code_points(std::string_view utf8);

}  // namespace tivask::terminal
