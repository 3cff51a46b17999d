#include "tivask_app/config/lazy_regex.h"

#include "base/log.h"
#include "tivask_config/unicode_text.h"

namespace tivask::config {

Result<std::shared_ptr<const HintRegexAutomaton>> build_hint_regex(const std::string& pattern) {
  try {
    std::wstring wide;
    for (char32_t c : code_points(pattern)) wide.push_back(static_cast<wchar_t>(c));
    return std::make_shared<const HintRegexAutomaton>(wide, std::regex::ECMAScript | std::regex::multiline);
  } catch (const std::regex_error& e) {
    return fail(Error::invalid_data(e.what()));
  }
}

std::shared_ptr<const HintRegexAutomaton> LazyRegex::compiled(const HintRegexBuilder& build) {
  std::lock_guard lock(mutex_);
  if (state_ == State::compiled) return automaton_;
  if (state_ == State::uncompilable) return nullptr;
  auto built = build(pattern_);
  if (!built) {
    log::error("mirvol::config::ui_config", "could not compile hint regex: {}", built.error().what());
    state_ = State::uncompilable;
    return nullptr;
  }
  automaton_ = std::move(*built);
  state_ = State::compiled;
  return automaton_;
}

LazyRegex::State LazyRegex::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

}  // namespace tivask::config
