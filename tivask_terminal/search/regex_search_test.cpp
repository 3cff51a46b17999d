#include "tivask_terminal/search/regex_search.h"

#include <gtest/gtest.h>

namespace tivask::terminal {
namespace {

TEST(RegexSearch, UpperCaseLetterDecidesCaseSensitivity) {
  struct Case {
    const char* pattern;
    bool upper;
  };
  for (const Case& c : {Case{"error", false}, Case{"Error", true}, Case{"[a-z]+\\d", false}, Case{"\\S+", true},
                        Case{"caf\u00e9", false}, Case{"CAF\u00c9", true}, Case{"\u00c9", true},
                        Case{"\u4e2d\u6587", false}}) {
    EXPECT_EQ(has_upper_case(c.pattern), c.upper) << c.pattern;
    auto search = RegexSearch::create(c.pattern);
    ASSERT_TRUE(search.has_value()) << c.pattern;
    EXPECT_EQ(search->case_insensitive(), !c.upper) << c.pattern;
  }
}

TEST(RegexSearch, InvalidPatternIsRefusedWithTheEngineText) {
  for (const char* pattern : {"(unclosed", "[z-a]", "a{2,1}"}) {
    auto search = RegexSearch::create(pattern);
    ASSERT_FALSE(search.has_value()) << pattern;
    EXPECT_FALSE(search.error().message.empty());
  }
}

TEST(RegexSearch, PatternBeyondTheSizeBudgetIsRefused) {
  auto search = RegexSearch::create("((((a{100}){100}){100}){100})");
  EXPECT_FALSE(search.has_value());
}

TEST(RegexSearch, KnowsWhetherThePatternMatchesEmptyText) {
  EXPECT_TRUE(RegexSearch::create("a*")->matches_empty());
  EXPECT_FALSE(RegexSearch::create("a+")->matches_empty());
}

}  // namespace
}  // namespace tivask::terminal
