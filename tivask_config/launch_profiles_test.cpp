#include "tivask_config/launch_profiles.h"

#include <gtest/gtest.h>

namespace tivask::config {
namespace {

Result<std::vector<Profile>> profiles(std::string_view text) {
  toml::table doc = toml::parse(text);
  return read_profile_list(*doc.get("profiles"));
}

TEST(LaunchProfiles, TableAndArrayForms) {
  auto list = profiles(
      "profiles = [{ name = 'A', command = 'pwsh.exe' }, ['Project', 'pwsh.exe'], "
      "{ name = 'A', command = 'ssh', args = ['u@h'], cwd = '/src', shell_id = 's', terminal_profile_id = 't' }]");
  ASSERT_TRUE(list) << list.error().what();
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ((*list)[0], (Profile{"A", "pwsh.exe", {}, std::nullopt, std::nullopt, std::nullopt}));
  EXPECT_EQ((*list)[1].name, "Project");
  EXPECT_EQ((*list)[2], (Profile{"A", "ssh", {"u@h"}, "/src", "s", "t"}));
}

TEST(LaunchProfiles, AnyBadProfileRejectsTheWholeList) {
  struct Case {
    std::string_view text, error;
  } cases[] = {
      {"profiles = [{ name = 'A', command = 'x', arguments = [] }]",
       "unknown field `arguments`, expected one of `name`, `command`, `args`, `cwd`, `shell_id`, "
       "`terminal_profile_id`"},
      {"profiles = [{ name = 'A' }]", "missing field `command`"},
      {"profiles = [{ command = 'x' }]", "missing field `name`"},
      {"profiles = [{ name = 'A', command = 'x' }, { name = 5, command = 'x' }]",
       "invalid type: integer `5`, expected a string"},
      {"profiles = [['only']]", "invalid length 1, expected struct Profile with 6 elements"},
      {"profiles = [['a','b',[],'c','d','e','f']]", "invalid length 7, expected struct Profile with 6 elements"},
      {"profiles = ['x']", "invalid type: string \"x\", expected struct Profile"},
      {"profiles = {}", "invalid type: map, expected a sequence"},
      {"profiles = [{ name = 'A', command = 'x', args = 'y' }]", "invalid type: string \"y\", expected a sequence"},
  };
  for (const auto& c : cases) EXPECT_EQ(profiles(c.text).error().what(), c.error) << c.text;
}

}  // namespace
}  // namespace tivask::config
