#include "tivask_config/bell_section.h"

#include <gtest/gtest.h>

#include "tivask_config/reader_test_support.h"

namespace tivask::config {
namespace {

using testing::messages;
using testing::read_key;

TEST(BellSection, ValuesAndTheirReports) {
  struct Case {
    std::string_view text;
    BellSection expected;
    std::vector<std::string> reports;
  } cases[] = {
      {"[s]", BellSection{}, {}},
      {"[s]\nanimation = 'EASEOUTSINE'\nduration = 65535\ncommand = 'None'\naudible = false",
       BellSection{BellEasing::EaseOutSine, 65535, {255, 255, 255}, std::nullopt, false},
       {}},
      {"[s]\nanimation = 'EaseInOut'", BellSection{},
       {"Config error: animation: unknown variant `EaseInOut`, expected one of `Ease`, `EaseOut`, `EaseOutSine`, "
        "`EaseOutQuad`, `EaseOutCubic`, `EaseOutQuart`, `EaseOutQuint`, `EaseOutExpo`, `EaseOutCirc`, `Linear`"}},
      {"[s]\nduration = 65536", BellSection{}, {"Config error: duration: invalid value: integer `65536`, expected u16"}},
      {"[s]\nduration = 0.5", BellSection{},
       {"Config error: duration: invalid type: floating point `0.5`, expected u16"}},
      {"[s]\ncolor = 'CellForeground'", BellSection{},
       {"Config error: color: failed to parse rgb color CellForeground; expected hex color like #ff00ff"}},
      {"[s]\ncommand = { program = 'beep', args = ['-f', '440'] }\nsound = 1",
       BellSection{BellEasing::Linear, 0, {255, 255, 255}, Program::with("beep", {"-f", "440"}), true},
       {"Unused config key: sound"}},
  };
  for (const auto& c : cases) {
    auto [bell, diagnostics] = read_key(read_bell_section, c.text);
    EXPECT_EQ(*bell, c.expected) << c.text;
    EXPECT_EQ(messages(diagnostics), c.reports) << c.text;
  }
}

TEST(BellSection, NonTableFailsExpectingAMapping) {
  auto [bell, diagnostics] = read_key(read_bell_section, "s = 1");
  EXPECT_EQ(bell.error().what(), "invalid type: integer `1`, expected a mapping");
}

}  // namespace
}  // namespace tivask::config
