#pragma once
// Merging configuration trees: an importing file over what it imports.

#include <toml++/toml.h>

namespace tivask::config {

// Tables merge key by key (recursively), arrays concatenate (base first),
// anything else is replaced. Takes both trees over; never fails.
toml::table merge_config_values(toml::table base, toml::table replacement);

}  // namespace tivask::config
