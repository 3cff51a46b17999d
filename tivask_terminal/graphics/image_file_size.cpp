#include "tivask_terminal/graphics/image_file_size.h"

namespace tivask::terminal::graphics {
namespace {

uint32_t byte_at(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }
uint32_t be16(std::string_view s, std::size_t i) { return byte_at(s, i) << 8 | byte_at(s, i + 1); }
uint32_t be32(std::string_view s, std::size_t i) { return be16(s, i) << 16 | be16(s, i + 2); }
uint32_t le16(std::string_view s, std::size_t i) { return byte_at(s, i) | byte_at(s, i + 1) << 8; }

std::optional<PixelSize> checked(uint32_t width, uint32_t height) {
  if (width == 0 || height == 0 || static_cast<uint64_t>(width) * height > kMaxImagePixels) return std::nullopt;
  return PixelSize{width, height};
}

bool is_start_of_frame(uint32_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PixelSize> jpeg_size(std::string_view file) {
  std::size_t pos = 2;
  while (pos < file.size()) {
    const uint32_t marker = byte_at(file, pos);
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9) || marker == 0xFF) {
      ++pos;
      continue;
    }
    if (marker == 0xDA || pos + 3 > file.size()) return std::nullopt;
    const uint32_t length = be16(file, pos + 1);
    // The segment (length bytes from after the marker) must lie inside the data.
    if (length < 2 || pos + 1 + length >= file.size()) return std::nullopt;
    if (is_start_of_frame(marker) && length > 6) return checked(be16(file, pos + 6), be16(file, pos + 4));
    pos += 1 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PixelSize> image_file_size(std::string_view file) {
  if (file.size() > 23 && file.substr(0, 8) == "\x89PNG\r\n\x1a\n" && file.substr(12, 4) == "IHDR") {
    return checked(be32(file, 16), be32(file, 20));
  }
  if (file.size() >= 10 && (file.substr(0, 6) == "GIF87a" || file.substr(0, 6) == "GIF89a")) {
    return checked(le16(file, 6), le16(file, 8));
  }
  if (file.size() >= 2 && file.substr(0, 2) == "\xff\xd8") return jpeg_size(file);
  return std::nullopt;
}

}  // namespace tivask::terminal::graphics
