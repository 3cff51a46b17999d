// The sixel decoder on arbitrary strings: a measured image must paint to
// exactly its measured size, within the pixel limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tivask_terminal/graphics/sixel.h"

using namespace tivask::terminal;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Frame the input so that most of it reaches the data parser.
  std::string bytes = "\x1bP";
  bytes.append(reinterpret_cast<const char*>(data), size);
  bytes += "\x1b\\";
  const auto image = graphics::scan_sixel(bytes);
  if (!image) return 0;
  if (image->width == 0 || image->height == 0 || image->width > graphics::kMaxSixelSide ||
      image->height > graphics::kMaxSixelSide) {
    std::abort();
  }
  const auto pixels = graphics::decode_sixel_rgba(*image, Rgb{1, 2, 3});
  if (!pixels || pixels->size() != static_cast<std::size_t>(image->width) * image->height * 4) std::abort();
  return 0;
}
