#pragma once
// Test-only helpers for section readers.

#include <toml++/toml.h>

#include <string>
#include <string_view>
#include <vector>

#include "tivask_config/diagnostics.h"

namespace tivask::config::testing {

// Reads the value of `key` in the TOML `text` with `reader` inside a lenient
// collection; returns the reader's result and the reports.
template <class Reader>
auto read_key(Reader reader, std::string_view text, std::string_view key = "s") {
  toml::table doc = toml::parse(text);
  return collect_config_diagnostics(false, [&] { return reader(*doc.get(key)); });
}

inline std::vector<std::string> messages(const std::vector<ConfigDiagnostic>& diagnostics) {
  std::vector<std::string> out;
  for (const auto& d : diagnostics) out.push_back(d.message);
  return out;
}

}  // namespace tivask::config::testing
