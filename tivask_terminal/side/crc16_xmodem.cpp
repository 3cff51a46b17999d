#include "tivask_terminal/side/crc16_xmodem.h"

namespace tivask::terminal {

uint16_t crc16_xmodem(std::string_view bytes) {
  uint16_t crc = 0;
  for (const char ch : bytes) {
    crc ^= static_cast<uint16_t>(static_cast<uint8_t>(ch) << 8);
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
    }
  }
  return crc;
}

}  // namespace tivask::terminal
