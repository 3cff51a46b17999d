#pragma once
// The fixed word lists that arguments of several sub-commands take. Words are
// matched exactly and listed in member order in help and errors.

#include <optional>
#include <string_view>
#include <vector>

#include "tivask_app/cli/command.h"

namespace tivask::app {

enum class AgentKind { claude, pi, opencode };
enum class CommentLanguage { system, zh_cn, en_us };
enum class ViewKind { markdown, table, git };
enum class WaitState { idle, running, waiting_input, attention, finished, failed, settled };
enum class SplitDirection { right, down };

const std::vector<cli::Choice>& agent_kind_choices();
const std::vector<cli::Choice>& comment_language_choices();
const std::vector<cli::Choice>& view_kind_choices();
const std::vector<cli::Choice>& wait_state_choices();
const std::vector<cli::Choice>& split_direction_choices();

// The member whose word equals `word`, by its index in the list.
std::optional<std::size_t> choice_index(const std::vector<cli::Choice>& choices, std::string_view word);

}  // namespace tivask::app
