#include "tivask_app/platform/environment_refresh.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/test_support.h"

namespace tivask::platform {
namespace {

namespace fs = std::filesystem;
using tivask::testing::TempDir;

TEST(EnvironmentRefresh, ParsingSourceFiles) {
  EXPECT_EQ(parse_etc_environment("# comment\nPATH=\"/usr/bin:/bin\"\n export LANG=C.UTF-8\r\nbad name=x\nnovalue\n1X=y\nE=\n"),
            (std::vector<EnvAssignment>{{"PATH", "/usr/bin:/bin"}, {"LANG", "C.UTF-8"}, {"E", ""}}));
  EXPECT_EQ(parse_environment_d("EDITOR='vim'\n#X=1\nPATH=$HOME/bin:$PATH\n"),
            (std::vector<EnvAssignment>{{"EDITOR", "vim"}, {"PATH", "$HOME/bin:$PATH"}}));
}

TEST(EnvironmentRefresh, Expansion) {
  const auto lookup = [](std::string_view name) -> std::optional<std::string> {
    if (name == "HOME") return "/home/u";
    if (name == "EMPTY") return "";
    return std::nullopt;
  };
  struct Case {
    const char* value;
    const char* expanded;
  };
  const Case cases[] = {
      {"$HOME/bin", "/home/u/bin"},         {"${HOME}x", "/home/ux"},
      {"${MISSING:-fallback}", "fallback"}, {"${EMPTY:-$HOME}", "/home/u"},
      {"${HOME:+set}${MISSING:+no}", "set"}, {"$MISSING|", "|"},
      {"cost \\$5 and $", "cost $5 and $"},  {"${unclosed", "${unclosed"},
  };
  for (const auto& c : cases) EXPECT_EQ(expand_environment_value(c.value, lookup), c.expanded) << c.value;
}

class RefreshSources : public ::testing::Test {
 protected:
  RefreshSources() {
    fs::create_directories(dir_ / "environment.d");
    sources_ = {dir_ / "environment", dir_ / "environment.d"};
  }
  TempDir dir_;
  EnvironmentSources sources_;
};

TEST_F(RefreshSources, SourcesOverStartUpEnvironmentAndPaneOnTop) {
  tivask::testing::write_file(dir_ / "environment", "LANG=C.UTF-8\nSTALE=from-file\n");
  tivask::testing::write_file(dir_ / "environment.d" / "20-path.conf", "PATH=$HOME/bin:$PATH\n");
  tivask::testing::write_file(dir_ / "environment.d" / "10-editor.conf", "EDITOR=vim\nVISUAL=$EDITOR\n");
  tivask::testing::write_file(dir_ / "environment.d" / "notes.txt", "IGNORED=1\n");
  EnvironmentRefresher refresher({{"HOME", "/home/u"}, {"PATH", "/usr/bin"}, {"STALE", "start"}, {"KEEP", "1"}},
                                 sources_);
  auto env = refresher.refresh({{"EDITOR", "nano"}});
  ASSERT_TRUE(env.has_value()) << env.error().what();
  EXPECT_EQ(*env, (EnvMap{{"EDITOR", "nano"},
                          {"HOME", "/home/u"},
                          {"KEEP", "1"},
                          {"LANG", "C.UTF-8"},
                          {"PATH", "/home/u/bin:/usr/bin"},
                          {"STALE", "from-file"},
                          {"VISUAL", "vim"}}));

  // A variable removed from the files does not come back from the start-up copy.
  tivask::testing::write_file(dir_ / "environment", "LANG=C.UTF-8\n");
  env = refresher.refresh({});
  ASSERT_TRUE(env.has_value());
  EXPECT_FALSE(env->contains("STALE"));
  EXPECT_EQ(env->at("PATH"), "/home/u/bin:/usr/bin");
}

TEST_F(RefreshSources, MissingSourcesAreEmptyAndUnreadableOnesFail) {
  EnvironmentRefresher missing({{"A", "1"}}, {dir_ / "none", dir_ / "none.d"});
  EXPECT_EQ(missing.refresh({}).value_or(EnvMap{}), (EnvMap{{"A", "1"}}));

  tivask::testing::write_file(dir_ / "environment", "A=\xff\n");
  EnvironmentRefresher unreadable({{"A", "1"}}, sources_);
  auto env = unreadable.refresh({});
  ASSERT_FALSE(env.has_value());
  EXPECT_NE(env.error().what().find("environment"), std::string::npos) << env.error().what();
}

}  // namespace
}  // namespace tivask::platform
