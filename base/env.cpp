#include "base/env.h"

#include <cstdlib>

#include "base/utf8.h"

namespace tivask {

std::optional<std::string> env_var(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::optional<std::string> env_nonempty(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::optional<std::string> env_var_with_twin(const char* primary, const char* legacy) {
  if (auto value = env_var(primary)) return value;
  return env_var(legacy);
}

bool is_valid_utf8(std::string_view text) { return !utf8_error_offset(text).has_value(); }

}  // namespace tivask
