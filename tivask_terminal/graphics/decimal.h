#pragma once
// Decimal numbers as image protocols write them: ASCII digits with an
// optional leading "+", at most 4294967295.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tivask::terminal::graphics {

std::optional<uint32_t> parse_decimal_u32(std::string_view text);

}  // namespace tivask::terminal::graphics
