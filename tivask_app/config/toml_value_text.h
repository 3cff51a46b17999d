#pragma once
// How configuration readers name values in their messages: the standard
// reader texts ("invalid type: boolean `true`, expected a string").

#include <toml++/toml.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "tivask_config/value_reader.h"

namespace tivask::config {


// A string, or a date-time taken as its text; none for other values.
std::optional<std::string> string_or_datetime(const toml::node& node);

// `text` in double quotes with backslash escapes for quotes, backslashes and
// control characters.
std::string debug_quoted(std::string_view text);

// "one of `a`, `b`, `c`".
template <class Names>
std::string one_of(const Names& names) {
  std::string out = "one of ";
  bool first = true;
  for (std::string_view name : names) {
    if (!first) out += ", ";
    out += '`';
    out += name;
    out += '`';
    first = false;
  }
  return out;
}

Error invalid_value(std::string_view unexpected, std::string_view expected);
Error unknown_variant(std::string_view variant, std::string_view expected);
Error unknown_field(std::string_view field, std::string_view expected);

}  // namespace tivask::config
