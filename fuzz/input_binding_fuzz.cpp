// Keystroke strings and binding entries from arbitrary text: reading never
// crashes, and a keystroke that reads writes back to one that reads the same.
#include <toml++/toml.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tivask_app/config/binding.h"
#include "tivask_app/input/keystroke.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto keystroke = tivask::input::read_keystroke(text)) {
    if (auto written = tivask::input::format_keystroke(keystroke->mods, keystroke->key)) {
      auto again = tivask::input::read_keystroke(*written);
      if (!again || !tivask::input::keystrokes_equal(false, *keystroke, *again)) std::abort();
    }
  }
#if TOML_EXCEPTIONS
  try {
    const auto table = toml::parse(text);
    for (const auto& [key, value] : table) (void)tivask::config::read_binding_entry(value);
  } catch (const toml::parse_error&) {
  }
#else
  if (auto table = toml::parse(text)) {
    for (const auto& [key, value] : table.table()) (void)tivask::config::read_binding_entry(value);
  }
#endif
  return 0;
}
