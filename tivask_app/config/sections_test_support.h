#pragma once
// Tests: read the value of `s` in a TOML text with a section reader inside a
// lenient diagnostics collection.

#include <toml++/toml.h>

#include <string>
#include <string_view>
#include <vector>

#include "tivask_config/diagnostics.h"

namespace tivask::config::testing {

template <class Reader>
auto read_section(Reader reader, std::string_view text) {
  toml::table doc = toml::parse(text);
  auto [result, diagnostics] = collect_config_diagnostics(false, [&] { return reader(*doc.get("s")); });
  std::vector<std::string> messages;
  for (const auto& d : diagnostics) messages.push_back(d.message);
  return std::pair{std::move(result.value()), std::move(messages)};
}

}  // namespace tivask::config::testing
