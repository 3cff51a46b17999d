#include "tivask_terminal/side/inline_content.h"

#include <gtest/gtest.h>

#include <string>

namespace tivask::terminal {
namespace {

using namespace view_message;

class InlineContentTest : public ::testing::Test {
 protected:
  std::shared_ptr<InlineContentEntry> begin(uint64_t id, uint16_t rows = 5) {
    auto link = build_inline_content(store_, Begin{id, rows, "text/markdown", "cat README.md"});
    if (!link) return nullptr;
    EXPECT_EQ(link->row, 0);
    held_.push_back(link->entry);
    return link->entry;
  }
  std::optional<uint16_t> row(uint64_t id, uint16_t r) {
    auto link = build_inline_content(store_, Row{id, r});
    return link ? std::optional<uint16_t>(link->row) : std::nullopt;
  }

  InlineContentStore store_;
  std::vector<std::shared_ptr<InlineContentEntry>> held_;  // the rows that show the entries
};

TEST_F(InlineContentTest, RowsAreLinkedInOrderOnce) {
  auto entry = begin(1, 3);
  ASSERT_TRUE(entry);
  EXPECT_FALSE(begin(1));  // a live id is not begun twice
  EXPECT_EQ(row(1, 0), std::nullopt);
  EXPECT_EQ(row(1, 2), std::nullopt);
  EXPECT_EQ(row(1, 1), 1);
  EXPECT_EQ(row(1, 1), std::nullopt);
  EXPECT_EQ(row(1, 2), 2);
  EXPECT_EQ(row(1, 3), std::nullopt);  // the row count
  EXPECT_EQ(row(9, 1), std::nullopt);
}

TEST_F(InlineContentTest, ContentStreamsUntilTheEnd) {
  auto entry = begin(1);
  build_inline_content(store_, Output{1, "out"});
  build_inline_content(store_, Error{1, "err"});
  build_inline_content(store_, Output{1, ""});
  const auto first = entry->chunks_since(0);
  ASSERT_EQ(first.chunks.size(), 2u);
  EXPECT_EQ(first.chunks[1]->stream, 1);
  EXPECT_EQ(entry->chunks_since(1).chunks.size(), 1u);
  build_inline_content(store_, End{1, 3});
  build_inline_content(store_, Output{1, "late"});
  const auto last = entry->chunks_since(2);
  EXPECT_TRUE(last.chunks.empty());
  EXPECT_EQ(last.state, InlineContentEntry::Finished);
  EXPECT_EQ(last.exit_code, 3);
  EXPECT_GT(last.revision, first.revision);
  EXPECT_EQ(entry->total_bytes(), 6u);
}

TEST_F(InlineContentTest, OversizedContentIsTruncated) {
  auto by_count = begin(1);
  for (std::size_t i = 0; i < InlineContentEntry::kMaxChunks; ++i) by_count->append("x", 0);
  EXPECT_EQ(by_count->state(), InlineContentEntry::Running);
  by_count->append("x", 0);
  EXPECT_EQ(by_count->state(), InlineContentEntry::Truncated);
  by_count->finish(InlineContentEntry::Finished, 0);
  EXPECT_EQ(by_count->state(), InlineContentEntry::Truncated);

  auto by_size = begin(2);
  by_size->append(std::string(InlineContentEntry::kMaxBytes, 'x'), 0);
  EXPECT_EQ(by_size->state(), InlineContentEntry::Running);
  by_size->append("y", 0);
  EXPECT_EQ(by_size->state(), InlineContentEntry::Truncated);
  EXPECT_EQ(by_size->total_bytes(), InlineContentEntry::kMaxBytes);
}

TEST_F(InlineContentTest, A33rdLiveEntryRetiresTheOldest) {
  for (uint64_t id = 1; id <= 33; ++id) begin(id);
  EXPECT_EQ(store_.size(), 32u);
  EXPECT_EQ(held_[0]->state(), InlineContentEntry::Evicted);
  EXPECT_EQ(held_[1]->state(), InlineContentEntry::Running);
  // The retired id is unknown to the store now.
  EXPECT_EQ(row(1, 1), std::nullopt);
}

TEST_F(InlineContentTest, LiveContentPast16MiBRetiresTheOldest) {
  for (uint64_t id = 1; id <= 5; ++id) {
    begin(id);
    build_inline_content(store_, Output{id, std::string(4 * 1024 * 1024, 'x')});
  }
  EXPECT_EQ(held_[0]->state(), InlineContentEntry::Evicted);
  EXPECT_EQ(held_[0]->total_bytes(), 0u);
  EXPECT_TRUE(held_[0]->chunks_since(0).chunks.empty());
  EXPECT_EQ(held_[1]->state(), InlineContentEntry::Running);
}

TEST_F(InlineContentTest, EntriesNobodyHoldsLeaveTheStore) {
  begin(1);
  held_.clear();
  begin(2);
  EXPECT_EQ(store_.size(), 1u);
  EXPECT_EQ(store_.find(1), nullptr);
}

TEST_F(InlineContentTest, TheEndOfACommandClosesRunningContent) {
  auto entry = begin(1);
  store_.close_running();
  EXPECT_EQ(entry->state(), InlineContentEntry::Closed);
  build_inline_content(store_, End{1, 5});
  EXPECT_EQ(entry->chunks_since(0).exit_code, 0);
}

}  // namespace
}  // namespace tivask::terminal
