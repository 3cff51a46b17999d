#pragma once
// Writing images into grid cells. Each covered cell carries a fragment (the
// shared handle and the cell's position inside the image), so an image
// scrolls, survives resizes and loses pieces exactly as its cells do.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tivask_terminal/graphics/image_handle.h"
#include "tivask_terminal/graphics/iterm2_image.h"
#include "tivask_terminal/graphics/sixel.h"
#include "tivask_terminal/grid/cell.h"
#include "tivask_terminal/grid/index.h"

namespace tivask::terminal {

class Term;

// Where an inline image went, for the view.
struct InlinePlacement {
  std::weak_ptr<graphics::SharedImageHandle> handle;
  uint64_t image_id = 0;
  uint64_t columns = 0;
  uint64_t rows = 0;
  float width = 0;  // drawn size in pixels
  float height = 0;
  float cell_width = 0;
  float cell_height = 0;
};

struct InlineImagePlacedPayload {
  InlinePlacement placement;
  // The sixel record (its background filled in) or the encoded file.
  std::variant<std::shared_ptr<const graphics::SixelImage>, std::shared_ptr<const std::string>> source;
  bool is_sixel() const { return source.index() == 0; }
};

namespace graphics {

inline constexpr uint64_t kMaxPlacementCells = 16'384;

// Writes one image cell at `point` (the cursor moves there). Unless
// `keep_text`, the cell becomes a blank of the cursor template first.
void write_image_cell(Term& term, Point point, CellImage fragment, bool keep_text);

// Stores the fragment in the cell's extras, replacing an older fragment and
// keeping everything else.
void set_cell_image(Cell& cell, CellImage fragment);

// Places a sixel image at the cursor (or the top left with sixel display
// mode). None when it would cover no cell or more than 16,384 cells.
std::optional<InlinePlacement> place_sixel_image(Term& term, const SixelImage& image, uint16_t cell_width,
                                                 uint16_t cell_height);

// Places an image file of the given size at the cursor.
InlinePlacement place_file_image(Term& term, const ImageCellSize& size);

// A run of adjacent cells of one view row showing consecutive columns of one
// image row; the renderer draws each run as one piece.
struct ImageCellRun {
  uint64_t image_id = 0;
  uint64_t image_row = 0;
  uint64_t first_image_column = 0;
  std::shared_ptr<KittyPlacement> placement;
  uint16_t view_row = 0;
  uint16_t first_column = 0;
  uint16_t width = 0;
};

// Adds one painted cell's fragment; cells come row by row, left to right.
void push_image_cell(std::vector<ImageCellRun>& runs, uint16_t view_row, uint16_t column, const CellImage& fragment);

}  // namespace graphics
}  // namespace tivask::terminal
