#include "tivask_terminal/side/osc_side_channel.h"

#include <gtest/gtest.h>

#include <string>

namespace tivask::terminal {
namespace {

std::optional<PrescanEventKind> body(std::string_view b) { return parse_osc_side_channel(b, true, 1); }

TEST(OscSideChannel, WorkingDirectories) {
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"7;file:///C:/Users/me%20x", "C:/Users/me x"},
      {"7;file://host/home/u", "/home/u"},
      {"7; \tfile:///tmp \n", "/tmp"},
      {"7;FILE://host/p", "//host/p"},
      {"7;/a%zz%4", "/a%zz%4"},
      {"7;/bad%FF", "/bad\xef\xbf\xbd"},
      {"7;file://host", std::nullopt},
      {"7;C:\\dir", std::nullopt},
      {"7;\xff/x", std::nullopt},
      {"9;9;C:\\work\\", "C:\\work"},
      {"9;9;\"C:\\my dir\"", "\"C:\\my dir\""},
      {"9;9;/", std::nullopt},
      {"9;9;  ", std::nullopt},
  };
  for (const auto& [b, path] : cases) {
    const auto kind = body(b);
    if (!path) {
      EXPECT_FALSE(kind) << b;
      continue;
    }
    ASSERT_TRUE(kind) << b;
    EXPECT_EQ(std::get<prescan::WorkingDirectory>(*kind).path, *path) << b;
  }
}

TEST(OscSideChannel, ShellMarks) {
  const std::pair<std::string_view, std::optional<PrescanEventKind>> cases[] = {
      {"133;A", prescan::PromptStart{}},
      {"133;A;cl=m", prescan::PromptStart{}},
      {"133;B", prescan::CommandStart{}},
      {"133;C;", prescan::CommandExecuted{}},
      {"133;D", prescan::CommandFinished{}},
      {"133;D;127;x", prescan::CommandFinished{127}},
      {"133;D; -5 ", prescan::CommandFinished{-5}},
      {"133;D;+2", prescan::CommandFinished{2}},
      {"133;D;abc", prescan::CommandFinished{}},
      {"133;D;99999999999", prescan::CommandFinished{}},
      {"133;D;", prescan::CommandFinished{}},
      {"133;AB", std::nullopt},
      {"133;Dx", std::nullopt},
      {"133;E", std::nullopt},
      {"133;a", std::nullopt},
      {"133;", std::nullopt},
  };
  for (const auto& [b, expected] : cases) EXPECT_EQ(body(b), expected) << b;
}

TEST(OscSideChannel, UserVariables) {
  EXPECT_EQ(body("1337;SetUserVar=mirvol_shell=YmFzaDox"), PrescanEventKind(prescan::UserVariable{"mirvol_shell", "bash:1"}));
  EXPECT_EQ(body("1337;SetUserVar=empty="), PrescanEventKind(prescan::UserVariable{"empty", ""}));
  const std::string big_ok = "1337;SetUserVar=v=" + std::string(8192 / 3 * 4, 'A') + "AAA=";  // 8,192 bytes
  EXPECT_TRUE(body(big_ok));
  for (const std::string& b : {std::string("1337;SetUserVar=a-b=MQ=="), std::string("1337;SetUserVar==MQ=="),
                              std::string("1337;SetUserVar=a=MQ"), std::string("1337;SetUserVar=novalue"),
                              std::string("1337;SetUserVar=a=/w=="),  // not UTF-8
                              "1337;SetUserVar=v=" + std::string(8196 / 3 * 4, 'A'), std::string("1337;Other=1")}) {
    EXPECT_FALSE(body(b)) << b;
  }
}

TEST(OscSideChannel, ProgressAndNotifications) {
  const std::pair<std::string_view, std::optional<PrescanEventKind>> cases[] = {
      {"9;4;1;150", prescan::Progress{1, 100}},
      {"9;4;1;x", prescan::Progress{1, std::nullopt}},
      {"9;4; 2 ; 40 ;rest", prescan::Progress{2, 40}},
      {"9;4;0", prescan::Progress{0, std::nullopt}},
      {"9;4;300", std::nullopt},
      {"9;4;-1", std::nullopt},
      {"9;4", prescan::Notification{"4"}},
      {"9;  hello \t", prescan::Notification{"hello"}},
      {"9;   ", std::nullopt},
  };
  for (const auto& [b, expected] : cases) EXPECT_EQ(body(b), expected) << b;
}

TEST(OscSideChannel, CutBodiesOnlyCountWhereTheKindAllowsIt) {
  EXPECT_TRUE(parse_osc_side_channel("7;/tmp", false, 1));
  EXPECT_FALSE(parse_osc_side_channel("7501;?", false, 1));
  EXPECT_FALSE(parse_osc_side_channel("777;mirvol-view;1;1;E;0", false, 1));
  EXPECT_TRUE(parse_osc_side_channel("777;mirvol-view;1;1;E;0", true, 1));
}

}  // namespace
}  // namespace tivask::terminal
