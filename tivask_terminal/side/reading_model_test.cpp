#include "tivask_terminal/side/reading_model.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

template <class T>
std::optional<ReadingError> error_of(const ReadingResult<T>& result) {
  if (result) return std::nullopt;
  return result.error();
}

class ReadingModelTest : public ::testing::Test {
 protected:
  explicit ReadingModelTest(std::size_t history = 1000) : t_(20, 5, history) {}

  void mark(char letter, std::optional<int32_t> code = std::nullopt, bool current = true) {
    allocate_reading_command(t_.term, letter, current, code);
  }
  // A prompt, the typed command, and its output.
  void run(std::string_view command, std::string_view output, std::optional<int32_t> code = 0) {
    mark('A');
    t_.feed("$ ");
    mark('B');
    t_.feed(command);
    t_.feed("\r\n");
    mark('C');
    t_.feed(output);
    mark('D', code);
  }
  const ReadingModel& model() const { return t_.term.reading(); }
  ReadingRange output_of(const ReadingCommand& c) const { return {c.output_start, c.output_end, c.epoch}; }
  std::string read_all(const ReadingRange& range, std::size_t bytes = 32768) {
    auto read = t_.term.read_range(range, std::nullopt, 4096, bytes);
    EXPECT_TRUE(read);
    return read ? join_reading_segments(read->segments) : "";
  }

  testing::TermHarness t_;
};

TEST_F(ReadingModelTest, ACommandIsRecordedFromItsMarks) {
  run("ls", "a.txt\r\nb.txt\r\n", 0);
  ASSERT_EQ(model().commands().size(), 1u);
  const auto& command = model().commands().back();
  EXPECT_EQ(command.text, "ls");
  EXPECT_EQ(command.id, 1u);
  EXPECT_EQ(command.has_exit_code, 1u);
  EXPECT_EQ(command.exit_code, 0);
  EXPECT_EQ(read_all(output_of(command)), "a.txt\nb.txt");
  EXPECT_TRUE(command.guard.verify(t_.term, output_of(command)));

  run("false", "", std::nullopt);
  ASSERT_EQ(model().commands().size(), 2u);
  EXPECT_EQ(model().commands().back().id, 2u);
  EXPECT_EQ(model().commands().back().has_exit_code, 0u);
  EXPECT_TRUE(std::holds_alternative<reading_pending::Idle>(model().pending()));
}

TEST_F(ReadingModelTest, MarksOutOfOrderRecordNothing) {
  const std::vector<std::string> sequences = {"AABCD", "ABD", "BCD", "ACD"};
  for (const auto& letters : sequences) {
    for (const char letter : letters) mark(letter, letter == 'D' ? std::optional<int32_t>(0) : std::nullopt);
    EXPECT_TRUE(model().commands().empty()) << letters;
    EXPECT_TRUE(std::holds_alternative<reading_pending::Idle>(model().pending())) << letters;
  }
  // Inside a held-back synchronized update, or on the alternate screen.
  mark('A');
  mark('B', std::nullopt, false);
  mark('C');
  mark('D', 0);
  EXPECT_TRUE(model().commands().empty());
  t_.feed("\x1b[?1049h");
  run("vim", "x", 0);
  EXPECT_TRUE(model().commands().empty());
}

TEST_F(ReadingModelTest, ThirtyThreeCommandsKeepTheLast32) {
  for (int i = 0; i < 33; ++i) run(fmt::format("c{}", i), "out\r\n");
  ASSERT_EQ(model().commands().size(), 32u);
  EXPECT_EQ(model().commands().front().id, 2u);
  EXPECT_EQ(model().commands().back().id, 33u);
  EXPECT_EQ(model().commands().back().text, "c32");
  EXPECT_EQ(model().find(1), nullptr);
  ASSERT_NE(model().find(5), nullptr);
  EXPECT_EQ(model().find(5)->text, "c4");
}

TEST_F(ReadingModelTest, ResizeMakesOldRangesStale) {
  run("ls", "a\r\n");
  const auto range = output_of(model().commands().back());
  t_.term.resize(30, 6);
  EXPECT_TRUE(model().commands().empty());
  EXPECT_EQ(error_of(t_.term.read_range(range, std::nullopt, 10, 10)), ReadingError::OlderEpoch);
  // Ids go on after an epoch change.
  run("ls", "b\r\n");
  EXPECT_EQ(model().commands().back().id, 2u);
}

TEST_F(ReadingModelTest, OverwrittenOutputFailsTheGuardButScrollingDoesNot) {
  run("ls", "one\r\ntwo\r\n");
  const auto command = model().commands().back();
  t_.feed("\r\n\r\n");  // scrolls
  EXPECT_TRUE(command.guard.verify(t_.term, output_of(command)));
  // A full-screen program draws over the rows in place.
  t_.feed("\x1b[H" + std::string(20, 'X') + std::string(20, 'Y') + std::string(20, 'Z'));
  const auto verified = command.guard.verify(t_.term, output_of(command));
  EXPECT_EQ(error_of(verified), ReadingError::Changed);
}

TEST_F(ReadingModelTest, RangesAreChecked) {
  run("ls", "a\r\n");
  const auto range = output_of(model().commands().back());
  const auto epoch = model().epoch();
  const auto bad = [&](ReadingRange r, std::optional<ReadingPosition> resume, std::size_t cells, std::size_t bytes) {
    return error_of(t_.term.read_range(r, resume, cells, bytes));
  };
  EXPECT_EQ(bad({range.end, range.start, epoch}, std::nullopt, 10, 10), ReadingError::Malformed);
  EXPECT_EQ(bad({range.start, {range.end.line + 50, 0}, epoch}, std::nullopt, 10, 10), ReadingError::Malformed);
  EXPECT_EQ(bad({range.start, {range.end.line, 21}, epoch}, std::nullopt, 10, 10), ReadingError::Malformed);
  EXPECT_EQ(bad(range, ReadingPosition{range.end.line + 1, 0}, 10, 10), ReadingError::ResumeOutside);
  EXPECT_EQ(bad(range, std::nullopt, 0, 10), ReadingError::Limit);
  EXPECT_EQ(bad(range, std::nullopt, 10, 0), ReadingError::Limit);
  // Reading from the end gives nothing more.
  const auto at_end = t_.term.read_range(range, range.end, 10, 10);
  ASSERT_TRUE(at_end);
  EXPECT_FALSE(at_end->more);
  EXPECT_TRUE(at_end->segments.empty());
}

TEST_F(ReadingModelTest, AByteLimitPagesThroughALongOutput) {
  std::string output;
  std::string expected;
  for (int i = 0; i < 40; ++i) {
    output += fmt::format("line {:02} of output\r\n", i);
    expected += fmt::format("line {:02} of output\n", i);
  }
  run("seq", output);
  expected.pop_back();
  const auto& command = model().commands().back();
  ReadingRange range = output_of(command);
  // Only the last rows are on screen; read what is still in the grid.
  EXPECT_EQ(read_all(range), expected);

  std::vector<ReadingSegment> all;
  std::optional<ReadingPosition> resume;
  int reads = 0;
  while (true) {
    auto page = t_.term.read_range(range, resume, 4096, 100);
    ASSERT_TRUE(page);
    ++reads;
    for (auto& s : page->segments) {
      EXPECT_LE(s.text.size(), 100u);
      all.push_back(std::move(s));
    }
    if (!page->more) break;
    ASSERT_NE(resume, page->resume);
    resume = page->resume;
  }
  EXPECT_GT(reads, 1);
  EXPECT_EQ(join_reading_segments(all), expected);
}

TEST_F(ReadingModelTest, WideCharactersMapToTheirCells) {
  run("echo", "a\xe4\xb8\xad" "b\r\n");
  const auto read = t_.term.read_range(output_of(model().commands().back()), std::nullopt, 100, 100);
  ASSERT_TRUE(read);
  ASSERT_FALSE(read->segments.empty());
  const auto& cells = read->segments[0].cells;
  ASSERT_GE(cells.size(), 3u);
  EXPECT_EQ(cells[1].column, 1u);
  EXPECT_EQ(cells[1].width, 2);
  EXPECT_EQ(cells[1].byte_end - cells[1].byte_start, 3u);
  EXPECT_EQ(cells[2].column, 3u);
}

TEST(ReadingJoin, HardLineEndsDropTrailingSpaces) {
  ReadingSegment first;
  first.text = "ab  ";
  first.hard_line_end = true;
  ReadingSegment second;
  second.text = "c  ";
  second.hard_line_end = true;
  EXPECT_EQ(join_reading_segments({first, second}), "ab\nc");
  first.hard_line_end = false;
  EXPECT_EQ(join_reading_segments({first, second}), "ab  c");
}

class ShortHistoryReadingTest : public ReadingModelTest {
 protected:
  ShortHistoryReadingTest() : ReadingModelTest(2) {}
};

TEST_F(ShortHistoryReadingTest, OutputThatLeftTheGridIsReported) {
  run("ls", "old\r\n");
  const auto range = output_of(model().commands().back());
  for (int i = 0; i < 10; ++i) t_.feed("more\r\n");
  EXPECT_EQ(error_of(t_.term.read_range(range, std::nullopt, 10, 10)), ReadingError::LeftGrid);
  EXPECT_EQ(error_of(model().commands().back().guard.verify(t_.term, range)), ReadingError::LeftGrid);
}

}  // namespace
}  // namespace tivask::terminal
