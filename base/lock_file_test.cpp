#include "base/lock_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "testing/test_support.h"

namespace tivask {
namespace {

bool held(const Result<LockAttempt>& attempt) {
  return attempt && std::holds_alternative<LockHeldElsewhere>(*attempt);
}
bool taken(const Result<LockAttempt>& attempt) { return attempt && std::holds_alternative<LockFile>(*attempt); }

TEST(LockFile, LockPathNames) {
  EXPECT_EQ(lock_path_for("/c/ssh_profiles.json"), "/c/ssh_profiles.json.tivask-lock");
  EXPECT_EQ(lock_path_for("/c/x.txt"), "/c/x.txt.tivask-lock");
  EXPECT_EQ(lock_path_for("/c/state"), "/c/state.tivask-lock");
}

TEST(LockFile, SecondHandleInTheSameProcessIsRefusedUntilRelease) {
  testing::TempDir tmp;
  const auto guarded = tmp / "sub/settings.txt";
  auto first = acquire_lock_file(guarded);
  ASSERT_TRUE(taken(first));
  EXPECT_TRUE(held(acquire_lock_file(guarded)));

  const auto lock_path = lock_path_for(guarded);
  EXPECT_EQ(testing::read_file(lock_path), std::to_string(::getpid()));

  first = fail(Error::other("released"));  // closes the handle
  EXPECT_TRUE(std::filesystem::exists(lock_path));
  EXPECT_TRUE(taken(acquire_lock_file(guarded)));
}

TEST(LockFile, LeftOverLockFileDoesNotBlock) {
  testing::TempDir tmp;
  testing::write_file(tmp / "store.json.tivask-lock", "99999");
  auto attempt = acquire_lock_file(tmp / "store.json");
  ASSERT_TRUE(taken(attempt));
  EXPECT_EQ(testing::read_file(tmp / "store.json.tivask-lock"), std::to_string(::getpid()));
}

}  // namespace
}  // namespace tivask
