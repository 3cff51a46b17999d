#include "tivask_terminal/hints/link_label.h"

#include <gtest/gtest.h>

#include "tivask_terminal/hints/hint_search.h"
#include "tivask_terminal/hints/hint_test_support.h"
#include "tivask_terminal/term/term_test_helpers.h"

namespace tivask::terminal {
namespace {

TEST(LinkLabel, DisplayUri) {
  struct Case {
    const char* target;
    const char* shown;
  };
  for (const Case& c : {
           Case{"file:///C:/My%20Dir/a.txt", "C:/My Dir/a.txt"},
           Case{"file://host/share", "host/share"},
           Case{"file:///home/caf%C3%A9%2f", "/home/caf\xc3\xa9/"},
           Case{"file:///bad%FF%FE", "/bad%FF%FE"},
           Case{"file:///end%4", "/end%4"},
           Case{"file:///x%zz", "/x%zz"},
           Case{"https://example.com/a%20b", "https://example.com/a%20b"},
       }) {
    EXPECT_EQ(display_uri(c.target), c.shown) << c.target;
  }
}

TEST(LinkLabel, TruncateLeftToWidth) {
  struct Case {
    const char* text;
    std::size_t width;
    const char* result;
  };
  for (const Case& c : {
           Case{"abcdef", 6, "abcdef"},
           Case{"abcdef", 0, ""},
           Case{"abcdef", 4, "\xe2\x80\xa6" "def"},
           Case{"\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97", 4, "\xe2\x80\xa6\xe5\xad\x97"},
           Case{"\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97", 1, "\xe2\x80\xa6"},
       }) {
    EXPECT_EQ(truncate_left_to_width(c.text, c.width), c.result) << c.text << " " << c.width;
  }
}

TEST(LinkLabel, LongLinkFitsTheViewWithTheInstruction) {
  testing::TermHarness h(80, 5);
  const std::string link = "https://example.com/" + std::string(100, 'p') + "/end";
  h.feed("\r\n  " + link);
  const HintList hints{testing::pattern_hint("https://\\S+")};
  const std::optional<HintMatch> hovered = hint_at(h.term, hints, Point(Line(1), Column(10)), 0, false);
  ASSERT_TRUE(hovered.has_value());
  const std::optional<LinkHoverLabel> label = link_hover_label(h.term, *hovered, 5, 80);
  ASSERT_TRUE(label.has_value());
  EXPECT_TRUE(label->text.starts_with("\xe2\x80\xa6"));
  EXPECT_TRUE(label->text.ends_with("p/end \xc2\xb7 Ctrl+left click to open"));
  EXPECT_EQ(display_width(label->text), 79u);
  EXPECT_EQ(label->row, 1);
  EXPECT_EQ(label->column, 2);

  LinkServices services;
  services.translate = [](std::string_view) { return std::string("open it"); };
  services.link_target = [](std::string_view) { return std::string("file:///tmp/a%20b"); };
  const std::optional<LinkHoverLabel> translated = link_hover_label(h.term, *hovered, 5, 80, services);
  ASSERT_TRUE(translated.has_value());
  EXPECT_EQ(translated->text, "/tmp/a b \xc2\xb7 open it");
}

TEST(LinkLabel, DefaultLinkTarget) {
  EXPECT_EQ(default_link_target("  [docs](https://e/x)  "), "https://e/x");
  EXPECT_EQ(default_link_target("<https://e/y>"), "https://e/y");
  EXPECT_EQ(default_link_target("https://e/z"), "https://e/z");
}

}  // namespace
}  // namespace tivask::terminal
