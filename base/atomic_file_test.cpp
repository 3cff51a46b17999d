#include "base/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "testing/test_support.h"

namespace tivask {
namespace {

using testing::read_file;
using testing::TempDir;

std::vector<std::string> leftovers(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const auto name = entry.path().filename().string();
    if (name.find(".tivask-tmp-") != std::string::npos) names.push_back(name);
  }
  return names;
}

TEST(WriteAtomic, WritesReplacesAndCreatesFolders) {
  TempDir tmp;
  const auto target = tmp / "a/b/store.json";
  ASSERT_TRUE(write_atomic(target, "first"));
  EXPECT_EQ(read_file(target), "first");
  ASSERT_TRUE(write_atomic(target, ""));
  EXPECT_EQ(read_file(target), "");
  EXPECT_TRUE(leftovers(tmp / "a/b").empty());
  EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(WriteAtomic, PathWithoutParentFails) {
  for (const char* path : {"", "/"}) {
    auto result = write_atomic(path, "x");
    ASSERT_FALSE(result) << path;
    EXPECT_EQ(result.error().what(), "state path has no parent");
  }
}

TEST(WriteAtomic, TemporaryNamesCountUp) {
  const auto a = next_temp_name("/x/saved_commands.json");
  const auto b = next_temp_name("/x/saved_commands.json");
  const std::string prefix = ".saved_commands.json.tivask-tmp-" + std::to_string(::getpid()) + "-";
  ASSERT_EQ(a.rfind(prefix, 0), 0u);
  ASSERT_EQ(b.rfind(prefix, 0), 0u);
  EXPECT_EQ(std::stoull(b.substr(prefix.size())), std::stoull(a.substr(prefix.size())) + 1);
  EXPECT_EQ(next_temp_name("/").rfind(".state.tivask-tmp-", 0), 0u);
}

TEST(WriteAtomic, FailedRenameKeepsOldContentAndNoTemporary) {
  TempDir tmp;
  const auto target = tmp / "store";
  std::filesystem::create_directory(target);  // renaming a file over a folder fails
  testing::write_file(target / "inside", "old");
  EXPECT_FALSE(write_atomic(target, "new"));
  EXPECT_EQ(read_file(target / "inside"), "old");
  EXPECT_TRUE(leftovers(tmp.path()).empty());
}

TEST(WriteAtomic, NoReplaceKeepsAnExistingFile) {
  TempDir tmp;
  const auto target = tmp / "created-once";
  ASSERT_TRUE(write_atomic_new(target, "one"));
  ASSERT_TRUE(write_atomic_new(target, "two"));
  EXPECT_EQ(read_file(target), "one");
  EXPECT_TRUE(leftovers(tmp.path()).empty());
  auto renamed = rename_no_replace(tmp / "missing", target);
  EXPECT_FALSE(renamed);
}

// A writer killed at any moment leaves the target whole: old or new, never a mixture.
TEST(WriteAtomic, KilledWriterNeverLeavesATruncatedTarget) {
  TempDir tmp;
  const auto target = tmp / "big.txt";
  const std::string a(1 << 20, 'a');
  const std::string b(1 << 20, 'b');
  ASSERT_TRUE(write_atomic(target, a));
  for (int round = 0; round < 8; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) (void)write_atomic(target, i % 2 ? a : b);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + round * 7));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string content = read_file(target);
    ASSERT_TRUE(content == a || content == b) << "round " << round << ": " << content.size() << " bytes";
  }
}

}  // namespace
}  // namespace tivask
