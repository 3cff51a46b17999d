#pragma once
// The user's locale name, from LC_ALL, LC_MESSAGES, then LANG (the first
// set and not empty); none for "C", "POSIX" or nothing set.

#include <optional>
#include <string>

namespace tivask {

std::optional<std::string> system_locale_name();

}  // namespace tivask
