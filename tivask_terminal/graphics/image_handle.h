#pragma once
// The handle every cell of one placed image (or one kitty placement) shares.
// Ids come from one process-wide counter, so the renderer can key textures
// by them; a handle that is no longer alive draws nothing.

#include <atomic>
#include <cstdint>
#include <memory>

#include "tivask_terminal/grid/cell_extras.h"

namespace tivask::terminal::graphics {

class SharedImageHandle final : public ImageHandle {
 public:
  static std::shared_ptr<SharedImageHandle> create();

  uint64_t id() const { return id_; }
  bool alive() const override { return alive_.load(std::memory_order_acquire); }
  void kill() { alive_.store(false, std::memory_order_release); }

  explicit SharedImageHandle(uint64_t id) : id_(id) {}

 private:
  uint64_t id_;
  std::atomic<bool> alive_{true};
};

// Every ImageHandle in a cell was made by this module.
inline const SharedImageHandle& shared_handle(const ImageHandle& handle) {
  return static_cast<const SharedImageHandle&>(handle);
}

}  // namespace tivask::terminal::graphics
