#include "tivask_terminal/grid/cell_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "tivask_terminal/grid/row.h"

namespace tivask::terminal {
namespace {

struct Block {
  unsigned char* data;
  std::size_t bytes;
  unsigned char fill;
};

void release_all(std::vector<Block>& blocks) {
  for (const Block& b : blocks) cell_pool::release(b.data, b.bytes);
  blocks.clear();
}

// Blocks of mixed sizes, several chunks' worth, freed in random order while
// others are taken: no block overlaps another, and the accounting comes back.
TEST(CellPool, BlocksKeepTheirContentsAndTheAccountingReturnsToWhereItWas) {
  const cell_pool::Usage before = cell_pool::usage();
  std::mt19937 rng(7);
  const std::size_t sizes[] = {1024, 1920, 1944, 4800, 64 * 1024};
  std::vector<Block> blocks;
  for (int round = 0; round < 4000; ++round) {
    if (!blocks.empty() && rng() % 3 == 0) {
      const std::size_t k = rng() % blocks.size();
      const Block b = blocks[k];
      for (std::size_t i = 0; i < b.bytes; i += 97) ASSERT_EQ(b.data[i], b.fill) << "block overwritten";
      cell_pool::release(b.data, b.bytes);
      blocks[k] = blocks.back();
      blocks.pop_back();
      continue;
    }
    const std::size_t bytes = sizes[rng() % std::size(sizes)];
    auto* data = static_cast<unsigned char*>(cell_pool::allocate(bytes));
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(data) % alignof(Cell), 0u);
    const auto fill = static_cast<unsigned char>(round);
    std::memset(data, fill, bytes);
    blocks.push_back({data, bytes, fill});
  }
  for (const Block& b : blocks)
    for (std::size_t i = 0; i < b.bytes; i += 97) ASSERT_EQ(b.data[i], b.fill) << "block overwritten";
  EXPECT_GT(cell_pool::usage().live_bytes, before.live_bytes);
  release_all(blocks);
  const cell_pool::Usage after = cell_pool::usage();
  EXPECT_EQ(after.live_bytes, before.live_bytes);
  // Empty chunks go back to the system beyond the few kept for reuse.
  EXPECT_EQ(after.used_chunk_bytes(), before.used_chunk_bytes());
  EXPECT_LE(after.spare_bytes, std::size_t{4} << 20);
}

TEST(CellPool, ServesRowSizedRequestsOnly) {
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_TRUE(cell_pool::serves(80 * sizeof(Cell)));
  EXPECT_TRUE(cell_pool::serves(1000 * sizeof(Cell)));
#endif
  EXPECT_FALSE(cell_pool::serves(8 * sizeof(Cell)));
  EXPECT_FALSE(cell_pool::serves(std::size_t{1} << 20));
}

// Rows are filled by a pane's thread and may be freed by another.
TEST(CellPool, RowsMadeAndFreedOnSeveralThreads) {
  const cell_pool::Usage before = cell_pool::usage();
  std::vector<std::vector<Row>> made(4);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < made.size(); ++t) {
    threads.emplace_back([&made, t] {
      for (int i = 0; i < 3000; ++i) {
        Row row(80 + t);
        row[Column(3)].c = U'x';
        made[t].push_back(std::move(row));
      }
    });
  }
  for (auto& th : threads) th.join();
  threads.clear();
  for (std::size_t t = 0; t < made.size(); ++t) {
    // Each thread frees what another one made.
    threads.emplace_back([&made, t] {
      for (const Row& row : made[(t + 1) % made.size()]) EXPECT_EQ(row.at(3).c, U'x');
      made[(t + 1) % made.size()].clear();
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(cell_pool::usage().live_bytes, before.live_bytes);
}

}  // namespace
}  // namespace tivask::terminal
