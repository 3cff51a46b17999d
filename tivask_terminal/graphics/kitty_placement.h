#pragma once
// One displayed kitty image: the record the covered cells point to.

#include <cstdint>
#include <memory>

#include "tivask_terminal/graphics/image_handle.h"
#include "tivask_terminal/grid/cell_extras.h"

namespace tivask::terminal::graphics {

class KittyPlacementRecord final : public KittyPlacement {
 public:
  std::weak_ptr<SharedImageHandle> placement_handle;
  std::shared_ptr<SharedImageHandle> image_handle;
  uint64_t placement_handle_id = 0;
  uint64_t columns = 0;
  uint64_t rows = 0;
  // Source rectangle in image pixels.
  float source_x = 0, source_y = 0, source_width = 0, source_height = 0;
  // Drawn size and offset inside the first cell, in cells.
  float drawn_width = 0, drawn_height = 0;
  float offset_x = 0, offset_y = 0;

  // The placement handle still exists and is alive.
  bool live() const override {
    const auto handle = placement_handle.lock();
    return handle && handle->alive();
  }
};

inline const KittyPlacementRecord& kitty_placement_record(const KittyPlacement& placement) {
  return static_cast<const KittyPlacementRecord&>(placement);
}

}  // namespace tivask::terminal::graphics
