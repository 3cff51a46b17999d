#include "tivask-completions/git_name_filter.h"

#include <algorithm>

namespace tivask {

std::optional<std::string> candidate_name_if_listed(const std::vector<std::string>& sorted_names,
                                                    const CompletionCandidate& candidate) {
  if (sorted_names.empty()) return std::nullopt;
  const std::string& name = candidate.raw_text ? *candidate.raw_text : candidate.text;
  // std::string compares bytes as unsigned char: the list's byte order.
  if (std::binary_search(sorted_names.begin(), sorted_names.end(), name)) return name;
  return std::nullopt;
}

std::vector<std::string> listed_candidate_names(const std::vector<std::string>& sorted_names,
                                                const std::vector<CompletionCandidate>& candidates) {
  std::vector<std::string> names;
  for (const auto& candidate : candidates) {
    if (auto name = candidate_name_if_listed(sorted_names, candidate)) names.push_back(std::move(*name));
  }
  return names;
}

}  // namespace tivask
