#include <gtest/gtest.h>

#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

using testing::TermHarness;

// A shell at an idle prompt "$ " below `rows` lines of output.
void idle_prompt(TermHarness& h, int rows, const std::string& prompt = "$ ") {
  for (int i = 0; i < rows; ++i) h.feed("out " + std::to_string(i) + "\r\n");
  h.term.note_prompt_start();
  h.feed(prompt);
  h.term.note_command_start();
}

std::vector<Cell> cells_of(const std::string& text) {
  std::vector<Cell> cells(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) cells[i].c = static_cast<char32_t>(text[i]);
  return cells;
}

TEST(HistorySnapshot, AnchorNeedsAnIdlePromptWithTheCursorAtTheInputStart) {
  const struct {
    std::string name;
    std::string after;  // fed after the input start was recorded
    bool command_ran;
    bool snapshot;
  } cases[] = {
      {"idle", "", false, true},
      {"typed", "ls", false, false},
      {"cursor moved", "\x1b[D", false, false},
      {"command running", "", true, false},
      {"alternate screen", "\x1b[?1049h", false, false},
  };
  for (const auto& c : cases) {
    TermHarness h(20, 5, 100);
    idle_prompt(h, 30);
    h.feed(c.after);
    if (c.command_ran) h.term.note_command_executed();
    EXPECT_EQ(h.term.snapshot_history(1 << 20).has_value(), c.snapshot) << c.name;
  }
}

TEST(HistorySnapshot, PromptEndingInTheLastColumnPasses) {
  TermHarness h(10, 5, 100);
  idle_prompt(h, 8, "0123456789");  // pending wrap, input on the next line
  ASSERT_TRUE(h.term.grid().cursor.pending_wrap);
  const auto snapshot = h.term.snapshot_history(1 << 20);
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->rows.size(), 8u);
}

TEST(HistorySnapshot, TakesTheRowsAboveThePromptWithinTheBudget) {
  TermHarness h(80, 24, 100000);
  std::string page;
  for (int i = 0; i < 100000; ++i) page += std::string(80, static_cast<char>('a' + i % 26));
  h.feed(page);
  h.term.note_prompt_start();
  h.feed("\r\n$ ");
  h.term.note_command_start();
  const auto snapshot = h.term.snapshot_history(4194304);
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->rows.size(), 2157u);
  EXPECT_TRUE(snapshot->truncated);
  EXPECT_EQ(snapshot->columns, 80u);
  EXPECT_EQ(snapshot->rows.back().size(), 80u);

  const auto none = h.term.snapshot_history(100);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->rows.empty());
  EXPECT_TRUE(none->truncated);
}

TEST(HistorySnapshot, RestoreReflowsToTheCurrentWidth) {
  Grid grid(24, 80, 10000);
  std::vector<std::vector<Cell>> rows;
  for (int i = 0; i < 500; ++i) rows.push_back(cells_of(std::string(119, 'a' + i % 26) + "|"));
  grid.restore_history(120, std::move(rows));
  ASSERT_EQ(grid.history_size(), 1000u);
  for (int i = 0; i < 500; ++i) {
    const Row& head = grid.row(Line(-1000 + 2 * i));
    const Row& tail = grid.row(Line(-999 + 2 * i));
    ASSERT_TRUE(head.last().has(CellFlags::WRAPPED)) << i;
    EXPECT_EQ(head.at(0).c, static_cast<char32_t>('a' + i % 26));
    EXPECT_EQ(tail.at(39).c, U'|');
    EXPECT_FALSE(tail.last().has(CellFlags::WRAPPED));
    EXPECT_EQ(tail.size(), 80u);
  }
  EXPECT_EQ(grid.dropped_lines(), 0u);
}

TEST(HistorySnapshot, RestoreKeepsWhatFits) {
  Grid limited(10, 20, 1000);
  std::vector<std::vector<Cell>> rows;
  for (int i = 0; i < 5000; ++i) rows.push_back(cells_of(std::to_string(i)));
  limited.restore_history(20, std::move(rows));
  EXPECT_EQ(limited.history_size(), 1000u);
  EXPECT_EQ(limited.row(Line(-1)).at(0).c, U'4');  // "4999"
  EXPECT_EQ(limited.row(Line(-1000)).at(0).c, U'4');  // "4000"
  EXPECT_EQ(limited.row(Line(-1000)).at(3).c, U'0');

  Grid none(10, 20, 0);
  none.restore_history(20, {cells_of("x")});
  EXPECT_EQ(none.history_size(), 0u);
}

TEST(HistorySnapshot, PendingHistoryArrivesAtTheFirstPromptAboveEverything) {
  TermHarness old_pane(30, 5, 1000);
  idle_prompt(old_pane, 40);
  auto snapshot = old_pane.term.snapshot_history(4194304);
  ASSERT_TRUE(snapshot);
  ASSERT_EQ(snapshot->rows.size(), 40u);

  TermHarness h(30, 5, 1000);
  h.term.set_pending_history(std::move(*snapshot));
  h.feed("\x1b[?1049h");
  h.term.note_prompt_start();  // on the alternate screen: stays pending
  EXPECT_TRUE(h.term.has_pending_history());
  h.feed("\x1b[?1049lfresh shell\r\n");
  const uint64_t before = h.term.grid().absolute_line(Line(0));
  h.term.note_prompt_start();
  EXPECT_FALSE(h.term.has_pending_history());
  EXPECT_EQ(h.term.history_size(), 40u);
  EXPECT_EQ(h.row(-40), "out 0");
  EXPECT_EQ(h.row(0), "fresh shell");
  EXPECT_EQ(h.term.grid().absolute_line(Line(0)), before + 40) << "the history grew above the screen";
}

TEST(HistorySnapshot, ClearingTheHistoryAppliesThePendingOne) {
  TermHarness h(30, 5, 1000);
  HistorySnapshot snapshot;
  snapshot.columns = 30;
  snapshot.rows = {cells_of("saved")};
  h.term.set_pending_history(std::move(snapshot));
  h.feed("\x1b[3J");
  EXPECT_EQ(h.row(-1), "saved");
  EXPECT_FALSE(h.term.has_pending_history());
}

}  // namespace
}  // namespace tivask::terminal
