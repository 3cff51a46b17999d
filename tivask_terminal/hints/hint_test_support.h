#pragma once
// Hints for tests.

#include <memory>
#include <optional>
#include <string>

#include "tivask_terminal/hints/hint.h"

namespace tivask::terminal::testing {

inline std::shared_ptr<const Hint> pattern_hint(std::optional<std::string> pattern, bool post_processing = true,
                                                uint32_t modifiers = 0) {
  HintDefinition definition;
  definition.pattern = std::move(pattern);
  definition.post_processing = post_processing;
  definition.mouse_enabled = true;
  definition.modifiers = modifiers;
  return std::make_shared<const Hint>(std::move(definition));
}

inline std::shared_ptr<const Hint> hyperlink_hint() {
  HintDefinition definition;
  definition.hyperlinks = true;
  definition.mouse_enabled = true;
  return std::make_shared<const Hint>(std::move(definition));
}

}  // namespace tivask::terminal::testing
