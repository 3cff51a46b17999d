#pragma once
// Picks the git completion candidates whose names stand in a cached,
// byte-ordered list of names.

#include <optional>
#include <string>
#include <vector>

#include "tivask-completions/completion_candidate.h"

namespace tivask {

// A copy of the candidate's name (raw_text, else text) when `sorted_names`
// holds it; `sorted_names` must be in ascending byte order.
std::optional<std::string> candidate_name_if_listed(const std::vector<std::string>& sorted_names,
                                                    const CompletionCandidate& candidate);

// The listed names of `candidates`, in candidate order.
std::vector<std::string> listed_candidate_names(const std::vector<std::string>& sorted_names,
                                                const std::vector<CompletionCandidate>& candidates);

}  // namespace tivask
