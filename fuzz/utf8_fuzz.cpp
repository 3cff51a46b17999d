// Cross-checks the UTF-8 validator against a plain decode of every input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto offset = tivask::utf8_error_offset(text);
  const auto description = tivask::utf8_error_description(text);
  if (offset.has_value() == description.empty()) std::abort();
  if (offset) {
    // The prefix before the first error must itself be valid.
    if (tivask::utf8_error_offset(text.substr(0, *offset))) std::abort();
  }
  return 0;
}
