#include "tivask_terminal/vt/params.h"

namespace tivask::terminal::vt {

std::string Params::to_string() const {
  std::string out = "[";
  for (std::size_t i = 0; i < groups_; ++i) {
    if (i) out += ", ";
    out += "[";
    auto values = (*this)[i];
    for (std::size_t j = 0; j < values.size(); ++j) {
      if (j) out += ", ";
      out += std::to_string(values[j]);
    }
    out += "]";
  }
  out += "]";
  return out;
}

}  // namespace tivask::terminal::vt
