#include "tivask_settings/unicode_text.h"

namespace tivask::settings {

bool is_control_char(char32_t c) { return c <= 0x1f || (c >= 0x7f && c <= 0x9f); }

std::size_t count_chars(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) next_char(text, pos);
  return count;
}

}  // namespace tivask::settings
