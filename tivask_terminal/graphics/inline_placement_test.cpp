#include "tivask_terminal/graphics/inline_placement.h"

#include <gtest/gtest.h>

#include "tivask_terminal/graphics/kitty_placement.h"

namespace tivask::terminal::graphics {
namespace {

TEST(InlinePlacementTest, CellImageKeepsTheOtherExtras) {
  Cell cell;
  cell.push_zerowidth(U'\u0301');
  const ExtrasRef shared = cell.extra;  // another cell shares the record
  const auto first = SharedImageHandle::create();
  const auto second = SharedImageHandle::create();
  set_cell_image(cell, CellImage{first, 1, 2, nullptr});
  set_cell_image(cell, CellImage{second, 3, 4, nullptr});
  ASSERT_TRUE(cell.extra->image);
  EXPECT_EQ(cell.extra->image->image, second);
  EXPECT_EQ(cell.extra->image->column, 3u);
  EXPECT_EQ(cell.extra->zerowidth, std::vector<char32_t>{U'\u0301'});
  EXPECT_FALSE(shared->image);  // copied on write
  EXPECT_EQ(first.use_count(), 1);
}

TEST(InlinePlacementTest, RunsJoinAdjacentCellsOfOneImageRow) {
  const auto a = SharedImageHandle::create();
  const auto b = SharedImageHandle::create();
  const auto dead = SharedImageHandle::create();
  dead->kill();
  std::vector<ImageCellRun> runs;
  push_image_cell(runs, 0, 4, CellImage{a, 0, 0, nullptr});
  push_image_cell(runs, 0, 5, CellImage{a, 1, 0, nullptr});
  push_image_cell(runs, 0, 6, CellImage{a, 3, 0, nullptr});  // skips an image column
  push_image_cell(runs, 0, 7, CellImage{b, 4, 0, nullptr});  // another image
  push_image_cell(runs, 0, 8, CellImage{dead, 5, 0, nullptr});
  push_image_cell(runs, 1, 9, CellImage{b, 5, 0, nullptr});  // next view row
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].image_id, a->id());
  EXPECT_EQ(runs[0].first_column, 4u);
  EXPECT_EQ(runs[0].width, 2u);
  EXPECT_EQ(runs[1].first_image_column, 3u);
  EXPECT_EQ(runs[2].image_id, b->id());
  EXPECT_EQ(runs[3].view_row, 1u);
}

TEST(InlinePlacementTest, KittyRunsShowThePlacementsImage) {
  const auto image = SharedImageHandle::create();
  const auto placement_handle = SharedImageHandle::create();
  auto placement = std::make_shared<KittyPlacementRecord>();
  placement->image_handle = image;
  placement->placement_handle = placement_handle;
  placement->placement_handle_id = placement_handle->id();

  std::vector<ImageCellRun> runs;
  push_image_cell(runs, 0, 0, CellImage{placement_handle, 0, 0, placement});
  push_image_cell(runs, 0, 1, CellImage{placement_handle, 1, 0, placement});
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].image_id, image->id());
  EXPECT_EQ(runs[0].width, 2u);

  image->kill();
  runs.clear();
  push_image_cell(runs, 0, 0, CellImage{placement_handle, 0, 0, placement});
  EXPECT_TRUE(runs.empty());
}

}  // namespace
}  // namespace tivask::terminal::graphics
