#pragma once
// The built-in key and mouse binding lists that stand in for an unconfigured
// `keyboard` or `mouse` section, and from which a configured list is merged.

#include <vector>

#include "tivask_app/config/binding.h"

namespace tivask::config {

// A new list of the 162 default key bindings, in their fixed order.
std::vector<KeyBinding> default_key_bindings();

// A new list of the 3 default mouse bindings.
std::vector<MouseBinding> default_mouse_bindings();

// The process-wide copy of default_key_bindings(), built once on first use.
const std::vector<KeyBinding>& cached_default_key_bindings();

}  // namespace tivask::config
