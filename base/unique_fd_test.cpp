#include "base/unique_fd.h"

#include <fcntl.h>
#include <gtest/gtest.h>

namespace tivask {
namespace {

bool is_open(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

TEST(UniqueFd, ClosesWhatItOwnsExactlyOnce) {
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  const int read_end = ends[0];
  const int write_end = ends[1];
  {
    UniqueFd first(read_end);
    UniqueFd second(write_end);
    // Moving over an owner closes what that owner held.
    second = std::move(first);
    EXPECT_FALSE(is_open(write_end));
    EXPECT_TRUE(is_open(read_end));
    EXPECT_FALSE(first.valid());
    EXPECT_EQ(second.get(), read_end);

    // A released descriptor is the caller's again.
    const int taken = second.release();
    EXPECT_FALSE(second);
    EXPECT_TRUE(is_open(taken));
    second.reset(taken);
  }
  EXPECT_FALSE(is_open(read_end));
}

}  // namespace
}  // namespace tivask
