#pragma once
// Minimal image file headers for tests: enough for the size readers.

#include <cstdint>
#include <string>
#include <string_view>

namespace tivask::terminal::graphics {

inline std::string be32_bytes(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

inline std::string png_header(uint32_t width, uint32_t height) {
  std::string file("\x89PNG\r\n\x1a\n", 8);
  file += be32_bytes(13) + "IHDR" + be32_bytes(width) + be32_bytes(height);
  file += std::string("\x08\x06\x00\x00\x00", 5) + be32_bytes(0);
  return file;
}

inline std::string gif_header(std::string_view version, uint16_t width, uint16_t height) {
  std::string file(version);
  file += {static_cast<char>(width & 0xFF), static_cast<char>(width >> 8), static_cast<char>(height & 0xFF),
           static_cast<char>(height >> 8)};
  file += std::string("\xf7\x00\x00", 3);
  return file;
}

// SOI, an APP0 segment, a start-of-frame segment and padding.
inline std::string jpeg_file(uint16_t width, uint16_t height, unsigned char frame_marker = 0xC0) {
  std::string file("\xff\xd8", 2);
  file += std::string("\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
  file += {'\xff', static_cast<char>(frame_marker), '\x00', '\x11', '\x08'};
  file += {static_cast<char>(height >> 8), static_cast<char>(height & 0xFF), static_cast<char>(width >> 8),
           static_cast<char>(width & 0xFF)};
  file += std::string(12, '\x01');
  file += std::string("\xff\xd9", 2);
  return file;
}

}  // namespace tivask::terminal::graphics
