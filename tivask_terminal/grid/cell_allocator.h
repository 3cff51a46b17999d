#pragma once
// The allocator of row cells: row-sized requests come from the cell pool,
// everything else from the ordinary heap.

#include <cstddef>
#include <new>
#include <vector>

#include "tivask_terminal/grid/cell_pool.h"

namespace tivask::terminal {

template <typename T>
struct CellAllocator {
  using value_type = T;

  CellAllocator() = default;
  template <typename U>
  CellAllocator(const CellAllocator<U>&) {}

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (cell_pool::serves(bytes)) return static_cast<T*>(cell_pool::allocate(bytes));
    return static_cast<T*>(::operator new(bytes));
  }
  void deallocate(T* p, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (cell_pool::serves(bytes)) return cell_pool::release(p, bytes);
    ::operator delete(p);
  }

  friend bool operator==(const CellAllocator&, const CellAllocator&) { return true; }
};

}  // namespace tivask::terminal
