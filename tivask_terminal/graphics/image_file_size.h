#pragma once
// The pixel size of a PNG, GIF or JPEG file read from its header; the file
// itself is decoded only where it is drawn.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tivask::terminal::graphics {

inline constexpr uint64_t kMaxImagePixels = 16'777'216;

struct PixelSize {
  uint32_t width = 0;
  uint32_t height = 0;
  bool operator==(const PixelSize&) const = default;
};

// None for other formats, damaged headers, a zero side or more than
// kMaxImagePixels pixels.
std::optional<PixelSize> image_file_size(std::string_view file);

}  // namespace tivask::terminal::graphics
