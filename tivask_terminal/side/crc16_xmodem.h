#pragma once
// CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection, no final
// inversion. ZMODEM hex headers carry it.

#include <cstdint>
#include <string_view>

namespace tivask::terminal {

uint16_t crc16_xmodem(std::string_view bytes);

}  // namespace tivask::terminal
