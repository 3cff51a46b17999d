#include "tivask_terminal/shell/command_discovery.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/test_support.h"

namespace tivask::shell {
namespace {

namespace fs = std::filesystem;
using tivask::testing::ScopedEnv;
using tivask::testing::TempDir;

void write_mode(const fs::path& path, fs::perms perms) {
  tivask::testing::write_file(path, "#!/bin/sh\n");
  fs::permissions(path, perms);
}

TEST(CommandDiscovery, ExecutablesOnPathInNameOrder) {
  TempDir dir;
  fs::create_directories(dir / "one");
  fs::create_directories(dir / "two");
  fs::create_directories(dir / "one" / "subdir");
  write_mode(dir / "one" / "git", fs::perms::owner_all);
  write_mode(dir / "one" / "Make", fs::perms::owner_all);
  write_mode(dir / "one" / "notes.txt", fs::perms::owner_read | fs::perms::owner_write);
  write_mode(dir / "two" / "git", fs::perms::owner_all);
  write_mode(dir / "two" / "make", fs::perms::owner_all);
  fs::create_symlink(dir / "one" / "git", dir / "two" / "linked");
  fs::create_symlink(dir / "one" / "notes.txt", dir / "two" / "linked-text");
  fs::create_symlink(dir / "missing", dir / "two" / "dangling");
  ScopedEnv path("PATH", (dir / "one").string() + "::" + (dir / "absent").string() + ":" + (dir / "two").string());
  EXPECT_EQ(discover_commands(), (std::vector<std::string>{"git", "linked", "Make", "make"}));
  ScopedEnv no_path("PATH", std::nullopt);
  EXPECT_TRUE(discover_commands().empty());
}

TEST(CommandDiscovery, NameOrder) {
  std::vector<std::string> names{"b", "a", "A", "ab"};
  std::sort(names.begin(), names.end(), [](auto& x, auto& y) { return command_name_less(x, y); });
  EXPECT_EQ(names, (std::vector<std::string>{"A", "a", "ab", "b"}));
}

TEST(CommandDiscovery, PathextFiltering) {
  EXPECT_EQ(parse_pathext(".exe; .Cmd ;;PY"), (std::vector<std::string>{".exe", ".cmd", ".py"}));
  const auto defaults = parse_pathext(std::nullopt);
  EXPECT_EQ(defaults, (std::vector<std::string>{".com", ".exe", ".bat", ".cmd", ".ps1"}));
  struct Case {
    const char* name;
    std::optional<std::string> stem;
  };
  const Case cases[] = {
      {"git.exe", "git"}, {"Git.CMD", "Git"}, {"notes.txt", std::nullopt},
      {".exe", std::nullopt}, {"noext", std::nullopt}, {"a.b.bat", "a.b"},
  };
  for (const auto& c : cases) EXPECT_EQ(pathext_command_stem(c.name, defaults), c.stem) << c.name;
}

TEST(CommandDiscovery, ListedCommandsJoinWithoutCaseDuplicates) {
  std::vector<std::string> names{"get-item", "zip"};
  merge_listed_commands(names, "Get-Item\r\n  Set-Item \r\n\r\nZIP\nAdd-Type\n");
  EXPECT_EQ(names, (std::vector<std::string>{"Add-Type", "get-item", "Set-Item", "zip"}));
}

}  // namespace
}  // namespace tivask::shell
