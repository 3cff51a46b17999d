#include "tivask_terminal/hints/hint_post_processor.h"

#include <gtest/gtest.h>

#include "tivask_terminal/hints/hint_search.h"
#include "tivask_terminal/selection/selection_text.h"
#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

TEST(HintPostProcessor, RefinesRawMatchesIntoWhatTheUserMeant) {
  struct Case {
    const char* name;
    const char* pattern;
    const char* output;
    uint32_t column;  // a cell inside the refined match
    std::optional<std::string> text;
  };
  for (const Case& c : {
           Case{"full stop after a path", "/\\S+", "see /tmp/file.txt. ok", 6, "/tmp/file.txt"},
           Case{"ideographic full stop", "/\\S+", "see /tmp/f\xe3\x80\x82 ok", 6, "/tmp/f"},
           Case{"fullwidth comma", "/\\S+", "see /tmp/f\xef\xbc\x8c ok", 6, "/tmp/f"},
           Case{"path in parentheses", "/[^\\s(]+", "(/tmp/a) x", 3, "/tmp/a"},
           Case{"one unmatched closing parenthesis", "/[^\\s(]+", "/tmp/b) x", 2, "/tmp/b"},
           Case{"balanced parentheses stay", "/\\S+", "/a/(b)/c x", 2, "/a/(b)/c"},
           Case{"quotes go, inner punctuation stays", "\\S+", "say \"/a/b.c.\" now", 7, "/a/b.c."},
           Case{"single quotes", "\\S+", "'/x/y' z", 2, "/x/y"},
           Case{"scp-style path keeps the remote path", "[[:alnum:]@.:/_-]+", "user@host:/p/q", 12, "/p/q"},
           Case{"scp prefix only at a line start", "[[:alnum:]@.:/_-]+", " user@host:/p", 3, "user@host:/p"},
           Case{"path ran into a prompt", "[~/]\\S*", "me@box:~/src$ ls", 9, "~/src"},
           Case{"dollar without a prompt stays", "[~/]\\S*", "echo ~/src$ ls", 7, "~/src$"},
           Case{"start character is kept", "[.,]+", "a ., b", 2, "."},
           Case{"nothing left", "\\)\\S*", "a )x b", 3, std::nullopt},
       }) {
    testing::TermHarness h(30, 3);
    h.feed(c.output);
    auto search = RegexSearch::create(c.pattern);
    ASSERT_TRUE(search.has_value()) << c.name;
    const std::optional<Match> found = regex_match_at(h.term, *search, Point(Line(0), Column(c.column)), true);
    std::optional<std::string> text;
    if (found) text = text_in_range(h.term, found->start, found->end);
    EXPECT_EQ(text, c.text) << c.name;
  }
}

TEST(HintPostProcessor, OneRawMatchMayHoldSeveralRefinedOnes) {
  testing::TermHarness h(30, 3);
  h.feed("/a)/b) x");
  auto search = RegexSearch::create("/[^\\s]+");
  ASSERT_TRUE(search.has_value());
  const Match raw{Point(Line(0), Column(0)), Point(Line(0), Column(5))};
  const std::vector<Match> refined = post_process(h.term.grid(), *search, raw);
  ASSERT_EQ(refined.size(), 2u);
  EXPECT_EQ(text_in_range(h.term, refined[0].start, refined[0].end), "/a");
  EXPECT_EQ(text_in_range(h.term, refined[1].start, refined[1].end), "/b");
}

}  // namespace
}  // namespace tivask::terminal
