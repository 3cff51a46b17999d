#include "tivask_settings/rgb_color.h"

#include <fmt/format.h>

namespace tivask::settings {

std::string to_hex(RgbColor color) { return fmt::format("{:02x}{:02x}{:02x}", color.r, color.g, color.b); }

std::string to_hex(RgbaColor color) {
  return fmt::format("{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

}  // namespace tivask::settings
