#include "tivask_app/platform/system_locale.h"

#include "base/env.h"

namespace tivask {

std::optional<std::string> system_locale_name() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    auto value = env_nonempty(name);
    if (!value) continue;
    if (*value == "C" || *value == "POSIX" || value->starts_with("C.")) return std::nullopt;
    return value;
  }
  return std::nullopt;
}

}  // namespace tivask
