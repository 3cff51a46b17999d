#pragma once
// Hints for tests.

#include <memory>
#include <optional>
#include <string>

#include "tivask_terminal/hints/hint.h"

namespace tivask::terminal::testing {

inline std::shared_ptr<const Hint> pattern_hint(std::optional<std::string> pattern, bool post_processing = true,
                                                uint32_t modifiers = 0) {
  HintSpec spec;
  spec.pattern = std::move(pattern);
  spec.post_processing = post_processing;
  spec.mouse_enabled = true;
  spec.modifiers = modifiers;
  return std::make_shared<const Hint>(std::move(spec));
}

inline std::shared_ptr<const Hint> hyperlink_hint() {
  HintSpec spec;
  spec.hyperlinks = true;
  spec.mouse_enabled = true;
  return std::make_shared<const Hint>(std::move(spec));
}

}  // namespace tivask::terminal::testing
