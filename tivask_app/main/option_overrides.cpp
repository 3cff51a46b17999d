#include "tivask_app/main/option_overrides.h"

#include <fmt/format.h>

namespace tivask::app {

std::vector<OptionOverride> parse_option_overrides(const std::vector<std::string>& values, std::FILE* warnings) {
  std::vector<OptionOverride> out;
  for (const auto& text : values) {
    try {
      out.push_back({text, toml::parse(text)});
    } catch (const toml::parse_error& e) {
      fmt::print(warnings, "Ignoring invalid CLI option '{}': {}\n", text, e.description());
    }
  }
  return out;
}

}  // namespace tivask::app
