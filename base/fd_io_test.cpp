#include "base/fd_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/unique_fd.h"
#include "testing/test_support.h"

namespace tivask {
namespace {

TEST(FdIo, WritesEverythingAndReadsFromTheStartUpToTheLimit) {
  tivask::testing::TempDir dir;
  UniqueFd fd(::open((dir / "data").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  ASSERT_TRUE(fd.valid());
  // Larger than one read buffer, so the reads continue.
  const std::string text = std::string(20000, 'a') + "end";
  ASSERT_TRUE(write_all(fd.get(), text));
  const auto position = ::lseek(fd.get(), 0, SEEK_CUR);

  struct Case {
    std::uint64_t limit;
    std::string expected;
  };
  const Case cases[] = {{0, ""}, {5, "aaaaa"}, {text.size(), text}, {UINT64_MAX, text}};
  for (const auto& c : cases) {
    auto read = read_from_start(fd.get(), c.limit);
    ASSERT_TRUE(read) << read.error().what();
    EXPECT_EQ(*read, c.expected) << c.limit;
  }
  EXPECT_EQ(::lseek(fd.get(), 0, SEEK_CUR), position);
}

TEST(FdIo, FailuresAreErrors) {
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  UniqueFd read_end(ends[0]);
  UniqueFd write_end(ends[1]);
  // A pipe has no offset to read from, and nobody writes into its read end.
  EXPECT_EQ(read_from_start(read_end.get(), 10).error().os_error, ESPIPE);
  EXPECT_EQ(write_all(read_end.get(), "x").error().os_error, EBADF);
  EXPECT_TRUE(write_all(write_end.get(), ""));
}

}  // namespace
}  // namespace tivask
