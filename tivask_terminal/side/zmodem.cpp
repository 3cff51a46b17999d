#include "tivask_terminal/side/zmodem.h"

#include <cstring>
#include <string>

#include "base/hex_digit.h"
#include "tivask_terminal/side/crc16_xmodem.h"

namespace tivask::terminal {
namespace {

constexpr char kCan = 0x18;

}  // namespace

std::optional<ZmodemDirection> ZmodemDetector::evaluate() const {
  std::string bytes(7, '\0');
  for (std::size_t i = 0; i < 7; ++i) {
    bytes[i] = static_cast<char>(hex_digit_value(digits_[2 * i]) * 16 + hex_digit_value(digits_[2 * i + 1]));
  }
  const uint16_t sent = static_cast<uint16_t>((static_cast<uint8_t>(bytes[5]) << 8) | static_cast<uint8_t>(bytes[6]));
  if (crc16_xmodem(std::string_view(bytes).substr(0, 5)) != sent) return std::nullopt;
  switch (bytes[0]) {
    case 0:  // ZRQINIT: the remote side wants to send
      return ZmodemDirection::Download;
    case 1:  // ZRINIT: the remote side is ready to receive
      return ZmodemDirection::Upload;
    default:
      return std::nullopt;
  }
}

std::optional<ZmodemDirection> ZmodemDetector::detect_zmodem_start(std::string_view chunk) {
  std::optional<ZmodemDirection> result;
  const char* data = chunk.data();
  const std::size_t size = chunk.size();
  std::size_t i = 0;
  while (i < size) {
    if (state_ == 0) {
      const void* star = std::memchr(data + i, '*', size - i);
      if (!star) break;
      i = static_cast<std::size_t>(static_cast<const char*>(star) - data);
    }
    const char b = data[i++];
    switch (state_) {
      case 0:
        state_ = b == '*' ? 1 : 0;
        break;
      case 1:
        state_ = b == '*' ? 2 : 0;
        break;
      case 2:
        if (b == kCan) {
          state_ = 3;
        } else if (b == 'B') {
          state_ = 4;
          index_ = 0;
        } else if (b != '*') {
          state_ = 0;
        }
        break;
      case 3:
        if (b == '*') {
          state_ = 1;
        } else if (b == 'B') {
          state_ = 4;
          index_ = 0;
        } else {
          state_ = 0;
        }
        break;
      default:
        if (hex_digit_value(b) >= 0) {
          digits_[index_] = b;
          if (index_ == 13) {
            if (const auto direction = evaluate()) result = direction;
            state_ = 0;
          } else {
            ++index_;
          }
        } else {
          state_ = b == '*' ? 1 : 0;
        }
        break;
    }
  }
  return result;
}

}  // namespace tivask::terminal
