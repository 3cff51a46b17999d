#pragma once
// Sixel images (DCS P1 ; P2 ; P3 q ... ST). The string is measured when it
// arrives and kept whole; pixels are painted only when the image is drawn,
// by the same parser, so a measured image decodes to exactly that size.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tivask_terminal/grid/color.h"

namespace tivask::terminal::graphics {

inline constexpr std::size_t kMaxSixelBytes = 12'582'912;
inline constexpr uint32_t kMaxSixelSide = 4096;
inline constexpr uint64_t kMaxSixelWork = 67'108'864;

struct SixelImage {
  std::shared_ptr<const std::string> data;  // ESC P through ESC backslash
  uint32_t pan = 2;                          // pixel aspect ratio pan / pad
  uint32_t pad = 1;
  std::optional<Color> background;  // filled in when the image is placed
  uint32_t width = 0;
  uint32_t height = 0;  // before the aspect ratio is applied
  bool transparent = false;
};

struct SixelGeometry {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t pan = 1;
  uint32_t pad = 1;
  bool transparent = false;
};

// Where the painting pass writes: RGBA pixels, `stride` pixels per row.
struct SixelTarget {
  uint8_t* pixels = nullptr;
  std::size_t stride = 0;
  std::size_t rows = 0;
};

// The parser. Without a target it only measures.
std::optional<SixelGeometry> decode_sixel(std::string_view bytes, const SixelTarget* target = nullptr);

// Checks and measures a DCS string; none when it is not a valid image.
std::optional<SixelImage> scan_sixel(std::string bytes);

// The image as width x height RGBA pixels, rows from the top. Opaque images
// start from `background`, transparent ones from transparent black.
std::optional<std::vector<uint8_t>> decode_sixel_rgba(const SixelImage& image, Rgb background);

// DEC hue (0 blue, 120 red, 240 green), lightness and saturation in percent.
Rgb hls_to_rgb(uint32_t hue, uint32_t lightness, uint32_t saturation);

}  // namespace tivask::terminal::graphics
