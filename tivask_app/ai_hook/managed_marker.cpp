#include "tivask_app/ai_hook/managed_marker.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "base/utf8.h"

namespace tivask {

namespace {
bool is_unicode_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Decodes the code point starting at `i` of valid UTF-8 and its length.
std::pair<char32_t, std::size_t> decode_at(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return {b, 1};
  const std::size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
  char32_t c = b & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return {c, len};
}
}  // namespace

std::string_view trim_unicode_space(std::string_view text) {
  while (!text.empty()) {
    auto [c, len] = decode_at(text, 0);
    if (!is_unicode_space(c)) break;
    text.remove_prefix(len);
  }
  while (!text.empty()) {
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    auto [c, len] = decode_at(text, start);
    if (!is_unicode_space(c)) break;
    text.remove_suffix(len);
  }
  return text;
}

bool marker_text_matches(const std::filesystem::path& path, std::string_view expected) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || utf8_error_offset(text)) return false;
  return trim_unicode_space(text) == expected;
}

std::vector<std::filesystem::path> matching_marker_files(const std::filesystem::path& folder,
                                                         const std::vector<std::string_view>& names,
                                                         std::string_view expected) {
  std::vector<std::filesystem::path> found;
  for (auto name : names) {
    auto candidate = folder / name;  // adds no second separator when folder ends in one
    if (marker_text_matches(candidate, expected)) found.push_back(std::move(candidate));
  }
  return found;
}

}  // namespace tivask
