#pragma once
// Image work that must happen at its place in the output stream. The event
// loop registers each request and feeds the parser a title sequence naming
// it; the terminal carries the request out when that title arrives.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "tivask_terminal/graphics/iterm2_image.h"
#include "tivask_terminal/graphics/sixel.h"

namespace tivask::terminal::graphics {

struct KittyGraphicsState;

// The pane's cell size when nothing better is known.
inline constexpr uint16_t kDefaultCellWidth = 9;
inline constexpr uint16_t kDefaultCellHeight = 20;

// A sixel image or an image file, placed at the cursor.
struct InlineImageRequest {
  std::variant<SixelImage, std::shared_ptr<const std::string>> source;
  uint32_t width = 0;
  uint32_t height = 0;
  Iterm2Arguments arguments;  // files only
  uint16_t cell_width = kDefaultCellWidth;
  uint16_t cell_height = kDefaultCellHeight;

  bool is_sixel() const { return std::holds_alternative<SixelImage>(source); }
};

struct KittyCommandRequest {
  std::weak_ptr<KittyGraphicsState> state;
  std::string control;
  std::string payload;
};

struct KittyResetRequest {
  std::weak_ptr<KittyGraphicsState> state;
};

using ImageRequest = std::variant<InlineImageRequest, KittyCommandRequest, KittyResetRequest>;

}  // namespace tivask::terminal::graphics
