#pragma once
// Tests only: a small stand-in for the configuration reader. It knows a few
// sections and reports the rest the way the real reader does.

#include "tivask_config/lua_runtime/config_runtime.h"

namespace tivask::testing {


namespace schema {
enum class Want { number, integer, string, table };

const std::pair<const char*, Want> kKnown[] = {
    {"font", Want::table},          {"font.size", Want::number},    {"font.family", Want::string},
    {"scrolling", Want::table},     {"scrolling.history", Want::integer},
    {"window", Want::table},        {"window.opacity", Want::number},
    {"colors", Want::table},        {"profiles", Want::table},
};

inline void walk(const toml::table& table, const std::string& prefix) {
  for (const auto& [key, node] : table) {
    const std::string path = prefix.empty() ? std::string(key.str()) : prefix + "." + std::string(key.str());
    const Want* want = nullptr;
    for (const auto& [name, kind] : kKnown) {
      if (path == name) want = &kind;
    }
    if (want == nullptr) {
      if (prefix == "colors" || prefix == "profiles") continue;  // free-form sections
      config::report_unused_config_key(config::kDeriveTarget, path);
      continue;
    }
    const bool ok = (*want == Want::number && (node.is_integer() || node.is_floating_point())) ||
                    (*want == Want::integer && node.is_integer()) || (*want == Want::string && node.is_string()) ||
                    (*want == Want::table && (node.is_table() || node.is_array()));
    if (!ok) {
      config::report_config_error(config::kDeriveTarget, path, "invalid type");
      continue;
    }
    if (node.is_table()) walk(*node.as_table(), path);
  }
}
}  // namespace schema

inline ConfigTableChecker small_schema_checker() {
  return [](const toml::table& table) -> Status {
    schema::walk(table, "");
    return {};
  };
}

}  // namespace tivask::testing
