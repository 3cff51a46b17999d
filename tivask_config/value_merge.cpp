#include "tivask_config/value_merge.h"

namespace tivask::config {

namespace {

void merge_into(toml::table& base, toml::table& replacement) {
  for (auto& [key, value] : replacement) {
    toml::node* old = base.get(key.str());
    if (old != nullptr && old->is_table() && value.is_table()) {
      merge_into(*old->as_table(), *value.as_table());
    } else if (old != nullptr && old->is_array() && value.is_array()) {
      auto& into = *old->as_array();
      for (auto& element : *value.as_array()) into.push_back(std::move(element));
    } else {
      base.insert_or_assign(key, std::move(value));
    }
  }
}

}  // namespace

toml::table merge_config_values(toml::table base, toml::table replacement) {
  merge_into(base, replacement);
  return base;
}

}  // namespace tivask::config
