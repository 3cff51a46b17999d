#include "tivask_terminal/term/term_mode.h"

#include <gtest/gtest.h>

namespace tivask::terminal {
namespace {

TEST(TermMode, DebugText) {
  struct Case {
    TermMode mode;
    std::string text;
  };
  const Case cases[] = {
      {TermMode::NONE, "TermMode(0x0)"},
      {kDefaultTermMode, "TermMode(SHOW_CURSOR | LINE_WRAP | ALTERNATE_SCROLL | URGENCY_HINTS)"},
      {TermMode::MOUSE_MODE, "TermMode(MOUSE_REPORT_CLICK | MOUSE_MOTION | MOUSE_DRAG)"},
      {TermMode::APP_CURSOR | static_cast<TermMode>(0x30000000), "TermMode(APP_CURSOR | 0x30000000)"},
  };
  for (const Case& c : cases) EXPECT_EQ(debug_string(c.mode), c.text);
}

}  // namespace
}  // namespace tivask::terminal
