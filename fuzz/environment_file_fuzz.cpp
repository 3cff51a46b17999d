// Environment files and probe answers are outside input: parsing and
// expansion must never crash, whatever the bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tivask_app/platform/environment_refresh.h"
#include "tivask_terminal/shell/wsl_guest_probe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto lookup = [](std::string_view name) -> std::optional<std::string> {
    if (name.size() % 2 == 0) return std::string(name);
    return std::nullopt;
  };
  for (const auto& assignment : tivask::platform::parse_environment_d(text)) {
    (void)tivask::platform::expand_environment_value(assignment.value, lookup);
  }
  (void)tivask::platform::parse_etc_environment(text);
  (void)tivask::platform::expand_environment_value(text, lookup);
  (void)tivask::shell::parse_guest_shell_probe(text, "fuzz");
  return 0;
}
