// Inline image files: argument parsing, Base64, header sniffing and sizing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tivask_terminal/graphics/iterm2_image.h"

using namespace tivask::terminal::graphics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  // Raw image bytes as well as whole OSC bodies.
  if (const auto pixels = image_file_size(body)) {
    if (pixels->width == 0 || static_cast<uint64_t>(pixels->width) * pixels->height > kMaxImagePixels) std::abort();
  }
  const auto image = parse_iterm2_file(body);
  if (!image) return 0;
  for (const uint32_t start : {0u, 5u, 79u, 80u}) {
    const auto cells = iterm2_image_size(image->arguments, image->size, CellGeometry{24, 80, 9, 20}, start);
    if (cells && (cells->columns == 0 || cells->rows == 0 || cells->columns * cells->rows > 16'384)) std::abort();
  }
  return 0;
}
