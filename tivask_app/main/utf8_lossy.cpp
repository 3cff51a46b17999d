#include "tivask_app/main/utf8_lossy.h"

#include "base/utf8.h"

namespace tivask::app {

std::string to_utf8_lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    const Utf8Prefix prefix = utf8_valid_prefix(bytes);
    out.append(bytes.substr(0, prefix.valid));
    bytes.remove_prefix(prefix.valid);
    if (bytes.empty()) break;
    out += "\xEF\xBF\xBD";
    // A character cut off at the end becomes one replacement; an invalid
    // sequence one per byte.
    if (prefix.rest_incomplete) break;
    bytes.remove_prefix(1);
  }
  return out;
}

}  // namespace tivask::app
