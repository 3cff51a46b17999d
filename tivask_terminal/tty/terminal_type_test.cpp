#include "tivask_terminal/tty/terminal_type.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/test_support.h"

namespace tivask::tty {
namespace {

using tivask::testing::ScopedEnv;
using tivask::testing::TempDir;
using tivask::testing::write_file;

struct TerminfoCase {
  const char* name;
  const char* subdir;  // where the entry is planted, or null
  const char* variable;
  const char* expected;
};

class TerminalTypeTest : public ::testing::TestWithParam<TerminfoCase> {};

TEST_P(TerminalTypeTest, EntryIsFoundWhereTerminfoLooks) {
  const auto& param = GetParam();
  TempDir dir;
  TempDir empty;
  if (param.subdir != nullptr) {
    std::filesystem::create_directories(dir.path() / param.subdir);
    write_file(dir.path() / param.subdir / "tivask", "");
  }
  ScopedEnv terminfo("TERMINFO", empty.path().string());
  ScopedEnv dirs("TERMINFO_DIRS", std::nullopt);
  ScopedEnv prefix("PREFIX", std::nullopt);
  std::optional<ScopedEnv> chosen;
  if (std::string(param.variable) == "PREFIX") {
    chosen.emplace("PREFIX", dir.path().string());
  } else if (std::string(param.variable) == "TERMINFO_DIRS") {
    chosen.emplace("TERMINFO_DIRS", "/nonexistent::" + dir.path().string());
  } else {
    chosen.emplace(param.variable, dir.path().string());
  }
  EXPECT_EQ(pane_term(), param.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalTypeTest,
    ::testing::Values(TerminfoCase{"hex_dir", "74", "TERMINFO", "tivask"},
                      TerminfoCase{"letter_dir", "t", "TERMINFO", "tivask"},
                      TerminfoCase{"dirs_list", "t", "TERMINFO_DIRS", "tivask"},
                      TerminfoCase{"prefix_share", "share/terminfo/t", "PREFIX", "tivask"},
                      TerminfoCase{"nothing_planted", nullptr, "TERMINFO", "xterm-256color"},
                      TerminfoCase{"wrong_folder", "x", "TERMINFO", "xterm-256color"}),
    [](const auto& info) { return info.param.name; });

TEST(TerminalType, HomeTerminfoIsSkippedWhenTerminfoIsSet) {
  TempDir home;
  TempDir empty;
  std::filesystem::create_directories(home.path() / ".terminfo/t");
  write_file(home.path() / ".terminfo/t/tivask", "");
  ScopedEnv home_var("HOME", home.path().string());
  ScopedEnv dirs("TERMINFO_DIRS", std::nullopt);
  ScopedEnv prefix("PREFIX", std::nullopt);
  {
    ScopedEnv terminfo("TERMINFO", std::nullopt);
    EXPECT_TRUE(terminfo_exists());
  }
  ScopedEnv terminfo("TERMINFO", empty.path().string());
  EXPECT_FALSE(terminfo_exists());
}

}  // namespace
}  // namespace tivask::tty
