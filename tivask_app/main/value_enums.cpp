#include "tivask_app/main/value_enums.h"

namespace tivask::app {

const std::vector<cli::Choice>& agent_kind_choices() {
  static const std::vector<cli::Choice> list{{"claude", ""}, {"pi", ""}, {"opencode", ""}};
  return list;
}

const std::vector<cli::Choice>& comment_language_choices() {
  static const std::vector<cli::Choice> list{{"system", ""}, {"zh-CN", ""}, {"en-US", ""}};
  return list;
}

const std::vector<cli::Choice>& view_kind_choices() {
  static const std::vector<cli::Choice> list{{"markdown", ""}, {"table", ""}, {"git", ""}};
  return list;
}

const std::vector<cli::Choice>& wait_state_choices() {
  static const std::vector<cli::Choice> list{{"idle", ""},     {"running", ""}, {"waiting-input", ""},
                                             {"attention", ""}, {"finished", ""}, {"failed", ""},
                                             {"settled", "Any non-running terminal state"}};
  return list;
}

const std::vector<cli::Choice>& split_direction_choices() {
  static const std::vector<cli::Choice> list{{"right", "Create the new pane to the right of the focused pane"},
                                             {"down", "Create the new pane below the focused pane"}};
  return list;
}

std::optional<std::size_t> choice_index(const std::vector<cli::Choice>& choices, std::string_view word) {
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i].word == word) return i;
  return std::nullopt;
}

}  // namespace tivask::app
