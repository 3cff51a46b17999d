#include "tivask_terminal/side/zmodem.h"

#include <gtest/gtest.h>

#include <string>

namespace tivask::terminal {
namespace {

std::optional<ZmodemDirection> detect(std::string_view bytes) {
  ZmodemDetector detector;
  return detector.detect_zmodem_start(bytes);
}

TEST(Zmodem, HexHeadersStartSessions) {
  const std::pair<std::string, std::optional<ZmodemDirection>> cases[] = {
      {"**\x18" "B00000000000000\r\x8a", ZmodemDirection::Download},
      {"rz\r**\x18" "B0100000000aa51\r\x8a", ZmodemDirection::Upload},
      {"**B00000000000000", ZmodemDirection::Download},
      {"****\x18" "B0100000000AA51", ZmodemDirection::Upload},
      {"**\x18" "B0100000000aa52", std::nullopt},   // wrong CRC
      {"**\x18" "B01000000g0aa51", std::nullopt},   // not hexadecimal
      {"**\x18" "B0300000000" "0000", std::nullopt},  // another frame type
      {"*\x18" "B00000000000000", std::nullopt},
      {"a * b ** c", std::nullopt},
  };
  for (const auto& [bytes, expected] : cases) EXPECT_EQ(detect(bytes), expected) << bytes;
}

TEST(Zmodem, TheLastHeaderOfAChunkWins) {
  EXPECT_EQ(detect("**B00000000000000 **B0100000000aa51"), ZmodemDirection::Upload);
  EXPECT_EQ(detect("**B0100000000aa51 **B00000000000000 **B0100000000aa52"), ZmodemDirection::Download);
}

TEST(Zmodem, HeaderSplitAcrossChunksIsReportedWithItsEnd) {
  const std::string header = "**\x18" "B0100000000aa51";
  for (std::size_t cut = 1; cut < header.size(); ++cut) {
    ZmodemDetector detector;
    EXPECT_EQ(detector.detect_zmodem_start(header.substr(0, cut)), std::nullopt) << cut;
    EXPECT_EQ(detector.detect_zmodem_start(header.substr(cut)), ZmodemDirection::Upload) << cut;
  }
}

}  // namespace
}  // namespace tivask::terminal
