#include "tivask_config/window_identity.h"

#include <gtest/gtest.h>

#include "tivask_config/log_capture_for_tests.h"
#include "tivask_config/reader_test_support.h"

namespace tivask::config {
namespace {

using testing::messages;
using testing::read_key;

TEST(WindowIdentity, ValuesReportsAndClassLogRecords) {
  struct Case {
    std::string_view text;
    WindowIdentityConfig expected;
    std::vector<std::string> reports;
    std::vector<std::string> logged;
  } cases[] = {
      {"[s]\ntitle = 'Build'", {"Build", {}}, {}, {}},
      {"[s]\nclass = 'dev'", {"Mirvol", {"Mirvol", "dev"}}, {}, {}},
      {"[s]\nclass = { general = 'g' }", {"Mirvol", {"g", "Mirvol"}}, {}, {}},
      {"[s]\nclass = { instance = 5 }", {}, {}, {"Config error: class.instance: invalid type: integer `5`, expected a string"}},
      {"[s]\nclass = { foo = 1 }", {}, {}, {"Unrecognized class field: foo"}},
      {"[s]\nclass = 3", {}, {"Config error: class: invalid type: integer `3`, expected a mapping"}, {}},
      {"[s]\ntitel = 'x'\nTitle = 'y'\nCLASS = 'z'", {},
       {"Unused config key: CLASS", "Unused config key: Title", "Unused config key: titel"}, {}},
  };
  for (const auto& c : cases) {
    testing::LogCapture capture;
    auto [identity, diagnostics] = read_key(read_window_identity, c.text);
    EXPECT_EQ(*identity, c.expected) << c.text;
    EXPECT_EQ(messages(diagnostics), c.reports) << c.text;
    EXPECT_EQ(capture.messages(), c.logged) << c.text;
  }
}

}  // namespace
}  // namespace tivask::config
