#pragma once
// Small text forms shared by configuration messages.

#include <span>
#include <string>
#include <string_view>

#include "base/quoted_text.h"

namespace tivask::config {

using tivask::quoted_text;

// "`a`, `b`, `c`": names each in backquotes, separated by a comma and a blank.
std::string backquoted_list(std::span<const std::string_view> names);

// ASCII-only case-insensitive equality.
bool equals_ignore_ascii_case(std::string_view a, std::string_view b);

}  // namespace tivask::config
