#include "tivask_terminal/side/command_capture.h"

#include <gtest/gtest.h>

#include "tivask_terminal/side/siphash.h"
#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

class FakeImage : public ImageHandle {
 public:
  explicit FakeImage(bool alive) : alive_(alive) {}
  bool alive() const override { return alive_; }

 private:
  bool alive_;
};

Row row_of(std::u32string_view text, std::size_t columns = 10) {
  Row row(columns);
  for (std::size_t i = 0; i < text.size(); ++i) row[Column(static_cast<uint32_t>(i))].c = text[i];
  return row;
}

TEST(RowFingerprint, HashesTheVisibleTextOnly) {
  const auto ab = row_of(U"ab");
  const auto fingerprint = row_fingerprint(ab, 10);
  ASSERT_TRUE(fingerprint);
  // Trailing blanks, whatever their colour, do not count.
  auto coloured = row_of(U"ab   ");
  coloured[Column(4)].bg = Color::FromRgb(200, 0, 0);
  EXPECT_EQ(row_fingerprint(coloured, 10), fingerprint);
  EXPECT_NE(row_fingerprint(row_of(U"ba"), 10), fingerprint);
  // A flag makes a blank count.
  auto bold_space = row_of(U"ab");
  bold_space[Column(5)].flags = CellFlags::BOLD;
  EXPECT_NE(row_fingerprint(bold_space, 10), fingerprint);
  // An all-blank row hashes no data.
  EXPECT_EQ(row_fingerprint(row_of(U""), 10), siphash13_of(""));

  // Per cell: the character, the zero-width count and characters, the flags.
  auto hasher = siphash13();
  for (const char32_t c : {U'a', U'b'}) {
    hasher.write_u32(static_cast<uint32_t>(c));
    hasher.write_u64(0);
    hasher.write_u16(0);
  }
  EXPECT_EQ(fingerprint, hasher.finish());
}

TEST(RowFingerprint, LiveImagesHaveNone) {
  auto row = row_of(U"ab");
  row[Column(6)].extra.make_mut().image = CellImage{std::make_shared<FakeImage>(true)};
  EXPECT_EQ(row_fingerprint(row, 10), std::nullopt);
  // A fragment whose image is gone is a blank like any other.
  auto gone = row_of(U"ab");
  gone[Column(6)].extra.make_mut().image = CellImage{std::make_shared<FakeImage>(false)};
  EXPECT_EQ(row_fingerprint(gone, 10), row_fingerprint(row_of(U"ab"), 10));
}

class CaptureTest : public ::testing::Test {
 protected:
  CaptureTest() : t_(20, 6, 2) {}

  // Arms a request at the cursor, as the loop does when a command starts.
  NativeResultRequest armed() {
    return NativeResultRequest{"application/json", "cat x.json", t_.term.reading_cursor().line,
                               t_.term.reading().epoch()};
  }

  testing::TermHarness t_;
  InlineContentStore store_;
};

TEST_F(CaptureTest, OnlyACleanSuccessfulCommandIsCaptured) {
  auto request = armed();
  t_.feed("{\"a\":\r\n 1}\r\n");
  EXPECT_FALSE(capture_command_output(request, t_.term, store_, 1));
  EXPECT_FALSE(capture_command_output(request, t_.term, store_, std::nullopt));
  EXPECT_FALSE(capture_command_output(std::nullopt, t_.term, store_, 0));
  t_.feed("$");
  EXPECT_FALSE(capture_command_output(request, t_.term, store_, 0));  // cursor not in column 0
  t_.feed("\r");
  auto entry = capture_command_output(request, t_.term, store_, 0);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->chunks_since(0).chunks[0]->bytes, "{\"a\":\n 1}\n");
  // Rows already showing inline content are not captured again.
  EXPECT_FALSE(capture_command_output(request, t_.term, store_, 0));
}

TEST_F(CaptureTest, BlankOutputAndRestructuredRowsGiveNothing) {
  auto request = armed();
  t_.feed("   \r\n\r\n");
  EXPECT_FALSE(capture_command_output(request, t_.term, store_, 0));

  request = armed();
  t_.feed("x\r\n");
  t_.term.next_reading_epoch();
  EXPECT_FALSE(capture_command_output(request, t_.term, store_, 0));

  // Output longer than the history: the start has left the grid.
  request = armed();
  for (int i = 0; i < 12; ++i) t_.feed("line\r\n");
  EXPECT_FALSE(capture_command_output(request, t_.term, store_, 0));
}

}  // namespace
}  // namespace tivask::terminal
