#pragma once
// A configured `bindings` array merged over a default list: every valid
// configured binding, in file order, then the defaults that none of them
// displaces.

#include <toml++/toml.h>

#include <string>
#include <vector>

#include "base/error.h"
#include "tivask_app/config/binding.h"

namespace tivask::config {

template <class Binding>
struct BindingListResult {
  std::vector<Binding> bindings;
  // The messages of the entries left out ("Config error: …; ignoring binding"),
  // also written to the log.
  std::vector<std::string> ignored;
};

// Drops from `defaults` every binding that conflicts with a configured one and
// appends the survivors after the configured bindings.
template <class Binding>
std::vector<Binding> merge_bindings(std::vector<Binding> configured, const std::vector<Binding>& defaults) {
  std::vector<Binding> out = std::move(configured);
  const std::size_t configured_count = out.size();
  for (const auto& candidate : defaults) {
    bool displaced = false;
    for (std::size_t i = 0; i < configured_count && !displaced; ++i) displaced = bindings_conflict(out[i], candidate);
    if (!displaced) out.push_back(candidate);
  }
  return out;
}

// Fails (with the reader's "invalid type" text) only when `value` is not an
// array; bad elements are left out and reported.
Result<BindingListResult<KeyBinding>> read_key_binding_list(const toml::node& value,
                                                            const std::vector<KeyBinding>& defaults);
Result<BindingListResult<MouseBinding>> read_mouse_binding_list(const toml::node& value,
                                                                const std::vector<MouseBinding>& defaults);

}  // namespace tivask::config
