#include "tivask_terminal/hints/hint.h"

#include "base/log.h"

namespace tivask::terminal {

RegexSearch* Hint::compiled() const {
  if (!tried_) {
    tried_ = true;
    if (definition_.pattern) {
      Result<RegexSearch> search = RegexSearch::create(*definition_.pattern);
      if (search) {
        search_.emplace(std::move(*search));
      } else {
        log::error("mirvol::config::ui_config", "could not compile hint regex: {}", search.error().message);
      }
    }
  }
  return search_ ? &*search_ : nullptr;
}

}  // namespace tivask::terminal
