#pragma once
// Image files sent inline with OSC 1337 ; File= arguments : Base64 data.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tivask_terminal/graphics/image_file_size.h"

namespace tivask::terminal::graphics {

struct ImageDimension {
  enum class Kind : uint8_t { Auto, Cells, Pixels, Percent };
  Kind kind = Kind::Auto;
  uint32_t value = 0;
  bool operator==(const ImageDimension&) const = default;
};

struct Iterm2Arguments {
  ImageDimension width;
  ImageDimension height;
  bool preserve_aspect_ratio = true;
  bool operator==(const Iterm2Arguments&) const = default;
};

struct InlineFileImage {
  std::string file;  // decoded, still encoded as PNG, GIF or JPEG
  Iterm2Arguments arguments;
  PixelSize size;
};

// Size of an image in cells and its drawn size in pixels.
struct ImageCellSize {
  uint64_t columns = 0;
  uint64_t rows = 0;
  float width = 0;
  float height = 0;
  float cell_width = 0;
  float cell_height = 0;
};

struct CellGeometry {
  uint32_t screen_lines = 0;
  uint32_t columns = 0;
  uint32_t cell_width = 0;
  uint32_t cell_height = 0;
};

// `body` is the OSC text after "1337;". None unless it is an inline file
// whose arguments parse and whose data is a PNG, GIF or JPEG file.
std::optional<InlineFileImage> parse_iterm2_file(std::string_view body);
std::optional<Iterm2Arguments> parse_iterm2_arguments(std::string_view text);
std::optional<ImageDimension> parse_image_dimension(std::string_view text);

// None when the image has no room or would cover more than 16,384 cells.
std::optional<ImageCellSize> iterm2_image_size(const Iterm2Arguments& arguments, PixelSize image,
                                               CellGeometry geometry, uint32_t start_column);

}  // namespace tivask::terminal::graphics
