#include "tivask_app/main/hidden_modes.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask::app {
namespace {

using tivask::testing::ScopedEnv;

TEST(HiddenModes, SessionModeArgumentsAreCheckedBeforeAnythingElse) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> status;
  };
  const std::vector<Case> cases{
      {{}, std::nullopt},
      {{"--help"}, std::nullopt},
      {{"--internal-codex-session-worker", "x"}, 2},
      {{"--internal-codex-session-probe", "12"}, 2},
      {{"--internal-codex-session-probe", "12", "-3"}, 2},
      {{"--internal-codex-session-probe", "4294967296", "1"}, 2},
      {{"--internal-codex-session-probe", "1", "2", "3"}, 2},
      {{"--internal-codex-session-probe", "1", "18446744073709551616"}, 2},
      // Well-formed: the mode runs (and answers that it is not available in this build).
      {{"--internal-codex-session-probe", "+12", "34"}, 1},
      {{"--internal-codex-session-worker"}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run_internal_session_mode(c.args), c.status) << (c.args.empty() ? "" : c.args.back());
  }
}

TEST(HiddenModes, AskpassNeedsExactlyOneAndADestination) {
  struct Case {
    std::optional<std::string> flag, destination;
    bool selected;
  };
  for (const auto& c : std::vector<Case>{{"1", "host", true},
                                         {"true", "host", false},
                                         {"1", "   ", false},
                                         {"1", std::nullopt, false},
                                         {std::nullopt, "host", false}}) {
    ScopedEnv flag("MIRVOL_SSH_ASKPASS", c.flag);
    ScopedEnv destination("MIRVOL_SSH_DESTINATION", c.destination);
    EXPECT_EQ(askpass_mode_selected(), c.selected) << c.flag.value_or("-") << "/" << c.destination.value_or("-");
  }
}

}  // namespace
}  // namespace tivask::app
