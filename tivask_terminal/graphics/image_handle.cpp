#include "tivask_terminal/graphics/image_handle.h"

namespace tivask::terminal::graphics {

std::shared_ptr<SharedImageHandle> SharedImageHandle::create() {
  static std::atomic<uint64_t> next_id{0};
  return std::make_shared<SharedImageHandle>(next_id.fetch_add(1, std::memory_order_relaxed) + 1);
}

}  // namespace tivask::terminal::graphics
