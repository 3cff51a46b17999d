#include "tivask_terminal/search/code_points.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace tivask::terminal {

std::u32string code_points(std::string_view utf8) {
  std::u32string out;
  const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
  const int32_t length = static_cast<int32_t>(utf8.size());
  int32_t i = 0;
  while (i < length) {
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    if (c >= 0) out.push_back(static_cast<char32_t>(c));
  }
  return out;
}

}  // namespace tivask::terminal
