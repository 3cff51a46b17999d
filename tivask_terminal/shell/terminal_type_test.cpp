#include "tivask_terminal/shell/terminal_type.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/test_support.h"

namespace tivask::shell {
namespace {

namespace fs = std::filesystem;
using tivask::testing::ScopedEnv;
using tivask::testing::TempDir;

void install_entry(const fs::path& dir, const char* sub) {
  fs::create_directories(dir / sub);
  tivask::testing::write_file(dir / sub / "tivask", "entry");
}

TEST(TerminalType, EntryLocationsDecideTerm) {
  struct Case {
    const char* name;
    const char* terminfo_sub;  // entry under $TERMINFO, or none
    const char* home_sub;      // entry under ~/.terminfo, or none
    const char* dirs_sub;      // entry under a TERMINFO_DIRS part, or none
    const char* prefix_sub;    // entry under $PREFIX, or none (PREFIX unset)
    std::string term;
  };
  const Case cases[] = {
      {"nothing installed", nullptr, nullptr, nullptr, nullptr, "xterm-256color"},
      {"hexadecimal folder under TERMINFO", "74", nullptr, nullptr, nullptr, "tivask"},
      {"letter folder under TERMINFO", "t", nullptr, nullptr, nullptr, "tivask"},
      {"some other folder under TERMINFO", "x", nullptr, nullptr, nullptr, "xterm-256color"},
      {"home is skipped when TERMINFO is set", nullptr, "t", nullptr, nullptr, "xterm-256color"},
      {"TERMINFO_DIRS still searched", nullptr, nullptr, "t", nullptr, "tivask"},
      {"share folder under PREFIX", nullptr, nullptr, nullptr, "share/terminfo/t", "tivask"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::create_directories(dir / "ti");
    if (c.terminfo_sub) install_entry(dir / "ti", c.terminfo_sub);
    if (c.home_sub) install_entry(dir / "home" / ".terminfo", c.home_sub);
    if (c.dirs_sub) install_entry(dir / "extra", c.dirs_sub);
    if (c.prefix_sub) install_entry(dir / "prefix", c.prefix_sub);
    ScopedEnv home("HOME", (dir / "home").string());
    ScopedEnv terminfo("TERMINFO", (dir / "ti").string());
    ScopedEnv dirs("TERMINFO_DIRS", "/nonexistent::" + (dir / "extra").string());
    ScopedEnv prefix("PREFIX", c.prefix_sub ? std::optional<std::string>((dir / "prefix").string()) : std::nullopt);
    EXPECT_EQ(terminal_type(), c.term);
    EXPECT_EQ(terminfo_exists(), c.term == "tivask");
  }
}

TEST(TerminalType, HomeFolderUsedWithoutTerminfoAndBadListsSkipped) {
  TempDir dir;
  install_entry(dir / "home" / ".terminfo", "t");
  ScopedEnv home("HOME", (dir / "home").string());
  ScopedEnv terminfo("TERMINFO", std::nullopt);
  ScopedEnv dirs("TERMINFO_DIRS", "\xff:/x");
  ScopedEnv prefix("PREFIX", "/opt/p");
  EXPECT_TRUE(terminfo_exists());
  EXPECT_EQ(terminal_type(), "tivask");
  const auto searched = terminfo_search_dirs();
  ASSERT_GE(searched.size(), 5u);
  EXPECT_EQ(searched[0], dir / "home" / ".terminfo");
  EXPECT_EQ(searched[1], fs::path("/opt/p/etc/terminfo"));
  EXPECT_EQ(searched.back(), fs::path("/boot/system/data/terminfo"));
}

}  // namespace
}  // namespace tivask::shell
