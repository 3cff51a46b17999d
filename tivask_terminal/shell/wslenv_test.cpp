#include "tivask_terminal/shell/wslenv.h"

#include <gtest/gtest.h>

namespace tivask::shell {
namespace {

TEST(Wslenv, AddingEntries) {
  struct Case {
    std::string list;
    const char* entry;
    std::string result;
  };
  const Case cases[] = {
      {"PATH/l:ZDOTDIR", "ZDOTDIR/p", "PATH/l:ZDOTDIR"},
      {"", "PROMPT_COMMAND", "PROMPT_COMMAND"},
      {"zdotdir/p", "ZDOTDIR/pu", "zdotdir/p:ZDOTDIR/pu"},  // names compare with case
  };
  for (auto c : cases) {
    wslenv_add_entry(c.list, c.entry);
    EXPECT_EQ(c.list, c.result) << c.entry;
  }
  EXPECT_FALSE(wslenv_lists_name("zdotdir/p", "ZDOTDIR"));
  EXPECT_TRUE(wslenv_lists_name("A::ZDOTDIR/up", "ZDOTDIR"));
}

TEST(Wslenv, ProxyVariablesAreForwarded) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> env;
    std::optional<std::string> inherited;
    std::string wslenv;
  };
  const Case cases[] = {
      {"nothing before", {}, std::nullopt, "http_proxy:https_proxy:all_proxy"},
      {"inherited list is cleaned",
       {},
       "PATH/l:MIRVOL_HTTP_PROXY/u::HTTP_PROXY",
       "PATH/l:HTTP_PROXY:https_proxy:all_proxy"},
      {"bypass list forwarded", {{"NO_PROXY", "localhost"}}, std::nullopt, "http_proxy:https_proxy:all_proxy:no_proxy"},
      {"pane list wins over inherited", {{"wslenv", "A"}, {"WSLENV", "B"}}, "C", "B:http_proxy:https_proxy:all_proxy"},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    forward_proxy_env_to_wsl(c.env, c.inherited);
    EXPECT_EQ(c.env.at("WSLENV"), c.wslenv);
    EXPECT_EQ(c.env.count("wslenv"), 0u);
  }
}

}  // namespace
}  // namespace tivask::shell
