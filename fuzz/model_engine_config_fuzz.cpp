// Engine configuration documents from arbitrary text: the root reader and the
// desktop field reader never crash, and a table always gives a record whose
// invariants hold.
#include <toml++/toml.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tivask_app/config/engine_config.h"
#include "tivask_config/diagnostics.h"
#include "tivask_config/raw_config.h"

namespace {

void check(const toml::table& table) {
  auto [config, diagnostics] =
      tivask::config::collect_config_diagnostics(false, [&] { return tivask::config::read_engine_config(table); });
  if (!config) std::abort();
  if (!(config->cursor.thickness >= 0.0f && config->cursor.thickness <= 1.0f)) std::abort();
  if (!(config->window.opacity >= 0.0f && config->window.opacity <= 1.0f)) std::abort();
  if (config->scrolling.history > tivask::config::kMaxScrollbackLines) std::abort();
  if (config->hints.alphabet.size() < 2) std::abort();
  (void)tivask::config::deserialize_config_root(table);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
#if TOML_EXCEPTIONS
  try {
    check(toml::parse(text));
  } catch (const toml::parse_error&) {
  }
#else
  if (auto table = toml::parse(text)) check(table.table());
#endif
  return 0;
}
