#include "tivask_config/unicode_text.h"

#include "base/utf8.h"

#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include "tivask_settings/unicode_text.h"

namespace tivask::config {
namespace {

std::u16string to_utf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char32_t c : code_points(text)) {
    if (c > 0xFFFF) {
      out.push_back(static_cast<char16_t>(U16_LEAD(c)));
      out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

std::string to_utf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    UChar32 c;
    U16_NEXT(text.data(), i, text.size(), c);
    out += utf8_encode(static_cast<char32_t>(c));
  }
  return out;
}

using CaseMapper = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

std::string map_case(std::string_view text, CaseMapper mapper) {
  bool ascii = true;
  for (unsigned char ch : text) ascii = ascii && ch < 0x80;
  if (ascii) {
    std::string out(text);
    const bool lower = mapper == &u_strToLower;
    for (char& ch : out) {
      if (lower && ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
      if (!lower && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return out;
  }
  const std::u16string source = to_utf16(text);
  std::u16string mapped(source.size() * 3 + 4, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = mapper(reinterpret_cast<UChar*>(mapped.data()), static_cast<int32_t>(mapped.size()),
                                reinterpret_cast<const UChar*>(source.data()),
                                static_cast<int32_t>(source.size()), "", &status);
  if (U_FAILURE(status)) return std::string(text);
  mapped.resize(static_cast<std::size_t>(length));
  return to_utf8(mapped);
}

}  // namespace

std::string full_case_lower(std::string_view text) { return map_case(text, &u_strToLower); }

std::string full_case_upper(std::string_view text) { return map_case(text, &u_strToUpper); }

std::u32string code_points(std::string_view text) {
  std::u32string out;
  for (std::size_t pos = 0; pos < text.size();) out.push_back(settings::next_char(text, pos));
  return out;
}

std::string utf8_encode(char32_t c) {
  std::string out;
  append_utf8(out, c);
  return out;
}

}  // namespace tivask::config
