#include "tivask_app/config/binding_list.h"

#include <fmt/format.h>

#include "base/log.h"
#include "tivask_config/value_reader.h"

namespace tivask::config {
namespace {

template <class Binding, class Convert>
Result<BindingListResult<Binding>> read_list(const toml::node& value, const std::vector<Binding>& defaults,
                                             Convert convert) {
  const auto* array = value.as_array();
  if (!array) return fail(invalid_type(value, "a sequence"));
  BindingListResult<Binding> result;
  std::vector<Binding> configured;
  for (const auto& element : *array) {
    auto entry = read_binding_entry(element);
    auto binding = entry ? convert(*entry) : decltype(convert(*entry))(std::unexpect, entry.error());
    if (!binding) {
      auto message = fmt::format("Config error: {}; ignoring binding", binding.error().what());
      log::error("tivask_config_derive", "{}", message);
      result.ignored.push_back(std::move(message));
      continue;
    }
    configured.push_back(std::move(*binding));
  }
  result.bindings = merge_bindings(std::move(configured), defaults);
  return result;
}

}  // namespace

Result<BindingListResult<KeyBinding>> read_key_binding_list(const toml::node& value,
                                                            const std::vector<KeyBinding>& defaults) {
  return read_list(value, defaults, [](const BindingEntry& e) { return to_key_binding(e); });
}

Result<BindingListResult<MouseBinding>> read_mouse_binding_list(const toml::node& value,
                                                                const std::vector<MouseBinding>& defaults) {
  return read_list(value, defaults, [](const BindingEntry& e) { return to_mouse_binding(e); });
}

}  // namespace tivask::config
