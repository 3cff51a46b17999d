#pragma once
// Percent-decoding of URI text: each "%" with two hex digits becomes that
// byte; any other "%" stays as it is.

#include <string>
#include <string_view>

namespace tivask {

std::string percent_decode(std::string_view text);

}  // namespace tivask
