#include "tivask_terminal/shell/cmd_prompt.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask::shell {
namespace {

const std::string kA = "\x1b]133;A\x07";
const std::string kU = "\x1b]1337;SetUserVar=mirvol_cmd_prompt=MQ==\x07";
const std::string kB = "\x1b]133;B\x07" + kU;

TEST(CmdPrompt, PromptIsWrappedOnce) {
  tivask::testing::ScopedEnv inherited("PROMPT", "inherited$G");
  struct Case {
    const char* name;
    const char* program;
    EnvMap env;
    bool clear_env;
    std::optional<std::string> prompt;
  };
  const Case cases[] = {
      {"capital program, inherited prompt", "C:\\Windows\\CMD.EXE", {}, false, kA + "inherited$G" + kB},
      {"cleared environment uses the default", "cmd", {}, true, kA + "$P$G" + kB},
      {"pane prompt in any case", "cmd.exe", {{"prompt", "x$G"}}, false, kA + "x$G" + kB},
      {"already wrapped", "cmd", {{"PROMPT", kA + "y" + kB}}, false, kA + "y" + kB},
      {"legacy report dropped", "cmd", {{"PROMPT", kU + "z"}}, false, kA + "z" + kB},
      {"other programs untouched", "pwsh.exe", {{"prompt", "x"}}, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PtyOptions caller{ShellCommand{c.program, {}, {}}, std::nullopt, c.env, c.clear_env};
    PtyOptions copy = caller;
    apply_cmd_prompt(caller, copy);
    if (!c.prompt) {
      EXPECT_EQ(copy.env, c.env);
      continue;
    }
    EXPECT_EQ(copy.env.size(), 1u);
    ASSERT_TRUE(copy.env.contains("PROMPT"));
    EXPECT_EQ(copy.env.at("PROMPT"), *c.prompt);
  }
}

}  // namespace
}  // namespace tivask::shell
