#pragma once
// Memory for the cells of grid rows. A terminal's history is thousands of
// equally sized rows; taking them from large blocks backed by huge pages
// spares a page fault per 4 KiB when a history fills and a TLB miss on most
// visits to an old row. Blocks of one size share a 2 MiB chunk; a chunk whose
// last block is freed goes back to the system (a few stay for reuse).

#include <cstddef>

namespace tivask::terminal::cell_pool {

// Whether an allocation of `bytes` is served by the pool (the allocator of
// rows asks, so that release goes where allocation came from).
bool serves(std::size_t bytes);

// Never null: throws std::bad_alloc like operator new.
void* allocate(std::size_t bytes);
void release(void* block, std::size_t bytes);

struct Usage {
  std::size_t live_bytes = 0;    // handed out and not released
  std::size_t mapped_bytes = 0;  // held from the system, spare chunks included
  std::size_t spare_bytes = 0;   // empty chunks kept for reuse

  // Chunks that hold live blocks.
  std::size_t used_chunk_bytes() const { return mapped_bytes - spare_bytes; }
};
Usage usage();

}  // namespace tivask::terminal::cell_pool
