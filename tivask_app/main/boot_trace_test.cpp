#include "tivask_app/main/boot_trace.h"

#include <gtest/gtest.h>

namespace tivask::app {
namespace {

TEST(BootTrace, ElapsedTimeIsRightAlignedWithOneDecimal) {
  using std::chrono::microseconds;
  EXPECT_EQ(format_boot_trace_line(microseconds(0), "main enter"), "[boot +    0.0ms] main enter\n");
  EXPECT_EQ(format_boot_trace_line(microseconds(12345), "x"), "[boot +   12.3ms] x\n");
  EXPECT_EQ(format_boot_trace_line(microseconds(123456789), "x"), "[boot +123456.8ms] x\n");
}

}  // namespace
}  // namespace tivask::app
