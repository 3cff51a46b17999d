#include "tivask_terminal/tty/boot_trace.h"

#include <gtest/gtest.h>

namespace tivask::tty {
namespace {

TEST(BootTrace, EscapesControlsAndCutsAtTheLimit) {
  EXPECT_EQ(escape_for_trace("ab\x1b[1m\r\n\\"), "ab\\x1b[1m\\x0d\\x0a\\\\");
  EXPECT_EQ(escape_for_trace("\xc3\xa9"), "\\xc3\\xa9");
  EXPECT_EQ(escape_for_trace(std::string(300, 'x')).size(), 200u);
}

}  // namespace
}  // namespace tivask::tty
