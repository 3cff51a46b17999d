#include "tivask_app/config/key_name.h"

namespace tivask::config {

std::optional<KeyName> read_key_name(std::string_view text) {
  for (std::uint16_t i = 0; i < key_names.size(); ++i) {
    if (key_names[i] == text) return KeyName{i};
  }
  return std::nullopt;
}

}  // namespace tivask::config
