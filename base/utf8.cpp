#include "base/utf8.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tivask {

namespace {
struct Invalid {
  std::size_t offset;
  std::size_t length;  // 0 when the input ended inside a sequence
};

std::optional<Invalid> first_invalid(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    // Skip ASCII many bytes at a time: most text is plain.
#if defined(__SSE2__)
    const auto load16 = [&](std::size_t at) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at));
    };
    while (i + 64 <= n) {
      const __m128i any = _mm_or_si128(_mm_or_si128(load16(i), load16(i + 16)),
                                       _mm_or_si128(load16(i + 32), load16(i + 48)));
      if (_mm_movemask_epi8(any) != 0) break;
      i += 64;
    }
    while (i + 16 <= n && _mm_movemask_epi8(load16(i)) == 0) i += 16;
#endif
    while (i + 8 <= n) {
      uint64_t word;
      std::memcpy(&word, s + i, 8);
      if (word & 0x8080808080808080ULL) break;
      i += 8;
    }
    if (i >= n) break;
    const unsigned char c = s[i];
    if (c < 0x80) { ++i; continue; }
    std::size_t need;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) need = 1;
    else if (c == 0xE0) { need = 2; lo = 0xA0; }
    else if (c == 0xED) { need = 2; hi = 0x9F; }  // no surrogates
    else if (c >= 0xE1 && c <= 0xEF) need = 2;
    else if (c == 0xF0) { need = 3; lo = 0x90; }
    else if (c >= 0xF1 && c <= 0xF3) need = 3;
    else if (c == 0xF4) { need = 3; hi = 0x8F; }
    else return Invalid{i, 1};
    for (std::size_t k = 1; k <= need; ++k) {
      if (i + k >= n) return Invalid{i, 0};
      const unsigned char b = s[i + k];
      const unsigned char min = k == 1 ? lo : 0x80;
      const unsigned char max = k == 1 ? hi : 0xBF;
      if (b < min || b > max) return Invalid{i, k};
    }
    i += need + 1;
  }
  return std::nullopt;
}
}  // namespace

Utf8Prefix utf8_valid_prefix(std::string_view bytes) {
  if (auto bad = first_invalid(bytes)) return {bad->offset, bad->length == 0};
  return {bytes.size(), false};
}

std::size_t utf8_piece_end(std::string_view text, std::size_t max) {
  if (text.size() <= max) return text.size();
  std::size_t end = max;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

std::optional<std::size_t> utf8_error_offset(std::string_view text) {
  if (auto bad = first_invalid(text)) return bad->offset;
  return std::nullopt;
}

std::string utf8_error_description(std::string_view text) {
  auto bad = first_invalid(text);
  if (!bad) return {};
  if (bad->length == 0) return fmt::format("incomplete utf-8 byte sequence from index {}", bad->offset);
  return fmt::format("invalid utf-8 sequence of {} bytes from index {}", bad->length, bad->offset);
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

char32_t next_char(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  std::size_t length = 0;
  char32_t c = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xe0) == 0xc0) {
    length = 2, c = lead & 0x1f, min = 0x80;
  } else if ((lead & 0xf0) == 0xe0) {
    length = 3, c = lead & 0x0f, min = 0x800;
  } else if ((lead & 0xf8) == 0xf0) {
    length = 4, c = lead & 0x07, min = 0x10000;
  } else {
    ++pos;
    return 0xfffd;
  }
  if (pos + length > text.size()) {
    ++pos;
    return 0xfffd;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xc0) != 0x80) {
      ++pos;
      return 0xfffd;
    }
    c = (c << 6) | (byte(pos + i) & 0x3f);
  }
  if (c < min || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) {
    ++pos;
    return 0xfffd;
  }
  pos += length;
  return c;
}

}  // namespace tivask
