#include "tivask_terminal/process/lossy_utf8.h"

namespace tivask::process {

std::string lossy_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    size_t length = 0;
    unsigned min = 0;
    if (lead < 0x80) {
      out.push_back(bytes[i++]);
      continue;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
      length = 2, min = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
      length = 3, min = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      length = 4, min = 0x10000;
    }
    bool valid = length > 0 && i + length <= bytes.size();
    unsigned code = length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xc0) != 0x80) valid = false;
      code = (code << 6) | (next & 0x3f);
    }
    if (valid && (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))) valid = false;
    if (valid) {
      out.append(bytes.substr(i, length));
      i += length;
    } else {
      out += "\xef\xbf\xbd";
      ++i;
    }
  }
  return out;
}

}  // namespace tivask::process
