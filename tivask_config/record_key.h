#pragma once
// Looking a key up in a strict record's key list.

#include <cstddef>
#include <span>
#include <string_view>

#include "base/error.h"
#include "tivask_config/value_reader.h"

namespace tivask::config {

// The index of `key` in `names` (byte for byte), or the unknown-field error
// that names the key and lists every name in order.
inline Result<std::size_t> record_key_index(std::string_view key, std::span<const std::string_view> names) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == key) return i;
  return fail(unknown_field(key, names));
}

}  // namespace tivask::config
