#pragma once
// Tests: one TOML value written as TOML text ("true", "\"Up\"", "{ key = \"a\" }").

#include <toml++/toml.h>

#include <string>

namespace tivask::config::testing {

class TomlValue {
 public:
  explicit TomlValue(const std::string& text) : table_(toml::parse("v = " + text)) {}
  const toml::node& operator*() const { return *table_.get("v"); }

 private:
  toml::table table_;
};

}  // namespace tivask::config::testing
