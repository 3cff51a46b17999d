#include "tivask-completions/git_name_filter.h"

#include <gtest/gtest.h>

namespace tivask {
namespace {

TEST(GitNameFilter, ExactMatchesInCandidateOrder) {
  const std::vector<std::string> names = {"feature/x", "main", "main", "release"};
  const std::vector<CompletionCandidate> candidates = {
      {"'feature/x'", "feature/x"},  // quoted text, listed raw name
      {"main", std::nullopt},        // looked up by its text
      {"Main", std::nullopt},        // case counts
      {"mai", std::nullopt},         // a prefix is not a match
      {"mainline", std::nullopt},    // nor an extension
      {"main", std::nullopt},        // twice in, twice out
  };
  EXPECT_EQ(listed_candidate_names(names, candidates), (std::vector<std::string>{"feature/x", "main", "main"}));
  EXPECT_TRUE(listed_candidate_names({}, candidates).empty());
  EXPECT_EQ(listed_candidate_names({"release"}, {{"release", std::nullopt}, {"main", std::nullopt}}),
            std::vector<std::string>{"release"});
}

}  // namespace
}  // namespace tivask
