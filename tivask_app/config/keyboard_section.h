#pragma once
// The `keyboard` section: its only key, `bindings`, merged over the default
// key bindings. Read leniently: a bad `bindings` keeps the defaults.

#include <toml++/toml.h>

#include <vector>

#include "base/error.h"
#include "tivask_app/config/binding.h"
#include "tivask_app/config/config_issue.h"

namespace tivask::config {

// Fails only when the section is not a table; findings go to `issues` (field
// errors first, then unused keys in byte order).
Result<std::vector<KeyBinding>> read_keyboard_section(const toml::node& value, ConfigIssues& issues);

}  // namespace tivask::config
