#include "tivask_terminal/grid/cell_pool.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace tivask::terminal::cell_pool {

namespace {

constexpr std::size_t kChunkBytes = std::size_t{2} << 20;  // one huge page
constexpr std::size_t kGranule = 64;
constexpr std::size_t kHeaderBytes = 64;
// Below a kilobyte the heap does as well; above 64 KiB (rows of thousands of
// columns) a chunk would hold too few blocks to be worth it.
constexpr std::size_t kMinPooled = 1024;
constexpr std::size_t kMaxPooled = 64 * 1024;
constexpr std::size_t kClasses = kMaxPooled / kGranule + 1;
// Empty chunks kept so that a resize, which frees rows of one size while it
// allocates rows of another, does not map and unmap a chunk per row.
constexpr std::size_t kMaxSpareChunks = 2;

struct FreeBlock {
  FreeBlock* next;
};

struct Chunk {
  std::size_t block_size;
  std::size_t bump;  // offset of the first never-used block
  std::size_t live;
  FreeBlock* free;
  Chunk* prev;
  Chunk* next;
  bool open;  // in its class's list of chunks with room
};
static_assert(sizeof(Chunk) <= kHeaderBytes);

std::size_t round_up(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

class Pool {
 public:
  void* allocate(std::size_t bytes) {
    const std::size_t size = round_up(bytes, kGranule);
    std::lock_guard lock(mutex_);
    Chunk* chunk = open_[size / kGranule];
    if (!chunk) {
      chunk = take_chunk(size);
      link(chunk);
    }
    void* block;
    if (chunk->free) {
      block = chunk->free;
      chunk->free = chunk->free->next;
    } else {
      block = reinterpret_cast<char*>(chunk) + chunk->bump;
      chunk->bump += size;
    }
    ++chunk->live;
    live_bytes_ += size;
    if (!has_room(chunk)) unlink(chunk);
    return block;
  }

  void release(void* block, std::size_t bytes) {
    const std::size_t size = round_up(bytes, kGranule);
    auto* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(kChunkBytes - 1));
    std::lock_guard lock(mutex_);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = chunk->free;
    chunk->free = freed;
    --chunk->live;
    live_bytes_ -= size;
    if (chunk->live == 0) {
      if (chunk->open) unlink(chunk);
      retire(chunk);
    } else if (!chunk->open) {
      link(chunk);
    }
  }

  Usage usage() {
    std::lock_guard lock(mutex_);
    return Usage{live_bytes_, mapped_bytes_, spare_.size() * kChunkBytes};
  }

 private:
  static bool has_room(const Chunk* chunk) { return chunk->free || chunk->bump + chunk->block_size <= kChunkBytes; }

  Chunk* take_chunk(std::size_t size) {
    void* memory;
    if (!spare_.empty()) {
      memory = spare_.back();
      spare_.pop_back();
    } else {
      memory = map_chunk();
    }
    auto* chunk = static_cast<Chunk*>(memory);
    *chunk = Chunk{size, kHeaderBytes, 0, nullptr, nullptr, nullptr, false};
    return chunk;
  }

  // A chunk aligned to its size, so that a block finds its chunk by masking.
  void* map_chunk() {
    void* raw = mmap(nullptr, 2 * kChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto at = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = round_up(at, kChunkBytes);
    const std::size_t head = start - at;
    if (head > 0) munmap(raw, head);
    if (kChunkBytes - head > 0) munmap(reinterpret_cast<void*>(start + kChunkBytes), kChunkBytes - head);
    auto* chunk = reinterpret_cast<void*>(start);
    // Not every system grants huge pages; the chunk works either way.
    madvise(chunk, kChunkBytes, MADV_HUGEPAGE);
    mapped_bytes_ += kChunkBytes;
    return chunk;
  }

  void retire(Chunk* chunk) {
    if (spare_.size() < kMaxSpareChunks) {
      spare_.push_back(chunk);
      return;
    }
    munmap(chunk, kChunkBytes);
    mapped_bytes_ -= kChunkBytes;
  }

  void link(Chunk* chunk) {
    Chunk*& head = open_[chunk->block_size / kGranule];
    chunk->prev = nullptr;
    chunk->next = head;
    if (head) head->prev = chunk;
    head = chunk;
    chunk->open = true;
  }

  void unlink(Chunk* chunk) {
    Chunk*& head = open_[chunk->block_size / kGranule];
    if (chunk->prev) chunk->prev->next = chunk->next;
    else head = chunk->next;
    if (chunk->next) chunk->next->prev = chunk->prev;
    chunk->prev = chunk->next = nullptr;
    chunk->open = false;
  }

  std::mutex mutex_;
  std::array<Chunk*, kClasses> open_{};
  std::vector<void*> spare_;
  std::size_t live_bytes_ = 0;
  std::size_t mapped_bytes_ = 0;
};

// Never destroyed: rows may be freed by static destructors at exit.
Pool& pool() {
  static Pool* instance = new Pool;
  return *instance;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
#define TIVASK_CHECKED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIVASK_CHECKED_HEAP 1
#endif
#endif

bool serves(std::size_t bytes) {
#if defined(TIVASK_CHECKED_HEAP)
  // Address checking needs every allocation to come from the checked heap.
  (void)bytes;
  return false;
#else
  return bytes >= kMinPooled && bytes <= kMaxPooled;
#endif
}

void* allocate(std::size_t bytes) { return pool().allocate(bytes); }

void release(void* block, std::size_t bytes) { pool().release(block, bytes); }

Usage usage() { return pool().usage(); }

}  // namespace tivask::terminal::cell_pool
