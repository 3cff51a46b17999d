#pragma once
// Watches raw shell output for the hex header that starts a ZMODEM session,
// so the pane can cancel a transfer it does not implement.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tivask::terminal {

enum class ZmodemDirection : uint8_t { Upload = 0, Download = 1 };

class ZmodemDetector {
 public:
  // The direction of the last session start completed in `chunk`.
  std::optional<ZmodemDirection> detect_zmodem_start(std::string_view chunk);

 private:
  std::optional<ZmodemDirection> evaluate() const;

  uint8_t state_ = 0;
  uint8_t index_ = 0;
  std::array<char, 14> digits_{};
};

}  // namespace tivask::terminal
