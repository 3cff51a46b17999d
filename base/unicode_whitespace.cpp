#include "base/unicode_whitespace.h"

#include "base/utf8.h"

namespace tivask {

bool is_unicode_whitespace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

namespace {
// Start of the character that ends at `end`, or `end` when the bytes before it
// do not end with a whole character.
std::size_t last_char_start(std::string_view text, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && end - start < 4) {
    --start;
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) break;
  }
  return start;
}
}  // namespace

// Only the ends are decoded, so trimming a long title costs nothing per byte.
// A valid sequence that ends the text is also where a forward decoder starts a
// character (a lead byte never belongs to the sequence before it), so reading
// the end backwards agrees with reading the text forwards.
std::string_view trim_unicode_whitespace(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t next = begin;
    if (!is_unicode_whitespace(next_char(text, next))) break;
    begin = next;
  }
  std::size_t end = text.size();
  while (end > begin) {
    std::size_t start = last_char_start(text, end);
    if (start < begin) break;
    std::size_t after = start;
    const char32_t c = next_char(text, after);
    if (after != end || !is_unicode_whitespace(c)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

}  // namespace tivask
