#include "tivask_terminal/shell/powershell_launch.h"

#include <gtest/gtest.h>

namespace tivask::shell {
namespace {

TEST(PowerShellLaunch, IntegrationArgumentsAndVersionTags) {
  EXPECT_EQ(powershell_integration_args({"-NoLogo"}, "C:\\x\\mirvol_prompt.ps1"),
            (std::vector<std::string>{"-NoLogo", "-NoExit", "-ExecutionPolicy", "Bypass", "-Command",
                                      ". 'C:\\x\\mirvol_prompt.ps1'"}));
  const std::string hex64(64, 'a');
  struct Case {
    std::string name;
    bool tag;
  };
  const Case cases[] = {
      {"2.6.1-" + hex64, true},          {"2.6.1-rc+1-" + std::string(64, 'F'), true},
      {"2.6.1-" + hex64.substr(1), false}, {"v2.6.1-" + hex64, false},
      {"-" + hex64, false},               {"2.6 1-" + hex64, false},
      {hex64, false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_version_tag_dir(c.name), c.tag) << c.name;
}

}  // namespace
}  // namespace tivask::shell
