#pragma once
// The size of a pane as one 64-bit value: lines in bits 0-15, columns in bits
// 16-31, cell width in pixels in bits 32-47, cell height in pixels in bits 48-63.

#include <cstdint>

namespace tivask::tty {

struct WindowSize {
  std::uint16_t lines = 0;
  std::uint16_t columns = 0;
  std::uint16_t cell_width = 0;
  std::uint16_t cell_height = 0;

  constexpr std::uint64_t packed() const {
    return std::uint64_t{lines} | std::uint64_t{columns} << 16 | std::uint64_t{cell_width} << 32 |
           std::uint64_t{cell_height} << 48;
  }
  static constexpr WindowSize unpack(std::uint64_t value) {
    return WindowSize{static_cast<std::uint16_t>(value), static_cast<std::uint16_t>(value >> 16),
                      static_cast<std::uint16_t>(value >> 32), static_cast<std::uint16_t>(value >> 48)};
  }
  friend constexpr bool operator==(const WindowSize&, const WindowSize&) = default;
};

}  // namespace tivask::tty
