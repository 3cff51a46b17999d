#pragma once
// Colour texts of the X11 forms that programs send in OSC colour sequences:
// "rgb:R/G/B" with one to four hex digits per channel, or "#" and hex digits.

#include <optional>
#include <string_view>

#include "tivask_terminal/grid/color.h"

namespace tivask::terminal {

std::optional<Rgb> parse_color_spec(std::string_view text);

}  // namespace tivask::terminal
