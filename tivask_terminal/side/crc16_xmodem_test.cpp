#include "tivask_terminal/side/crc16_xmodem.h"

#include <gtest/gtest.h>

namespace tivask::terminal {
namespace {

TEST(Crc16Xmodem, ReferenceVectors) {
  EXPECT_EQ(crc16_xmodem("123456789"), 0x31C3);  // the catalogue check value
  EXPECT_EQ(crc16_xmodem(""), 0x0000);
  EXPECT_EQ(crc16_xmodem(std::string_view("\0\0\0\0\0", 5)), 0x0000);
  EXPECT_EQ(crc16_xmodem(std::string_view("\x01\0\0\0\0", 5)), 0xAA51);  // a ZRINIT header
}

}  // namespace
}  // namespace tivask::terminal
