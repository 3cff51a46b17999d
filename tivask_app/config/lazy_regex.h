#pragma once
// A hint's regular expression, compiled on first use and at most once.
// Copies of a hint share one LazyRegex through a locked, shared handle.

#include <functional>
#include <memory>
#include <mutex>
#include <regex>
#include <string>

#include "base/error.h"

namespace tivask::config {

// The compiled search automaton of a hint, over Unicode scalar values.
using HintRegexAutomaton = std::wregex;
// Turns a pattern into its automaton, or an error text.
using HintRegexBuilder = std::function<Result<std::shared_ptr<const HintRegexAutomaton>>(const std::string&)>;

// The default builder: ECMAScript syntax over scalar values, with
// multi-line anchors.
Result<std::shared_ptr<const HintRegexAutomaton>> build_hint_regex(const std::string& pattern);

class LazyRegex {
 public:
  enum class State { pattern, compiled, uncompilable };

  explicit LazyRegex(std::string pattern) : pattern_(std::move(pattern)) {}

  // The automaton, compiling it on the first call; nothing when the pattern
  // does not compile (logged once).
  std::shared_ptr<const HintRegexAutomaton> compiled(const HintRegexBuilder& build = build_hint_regex);

  const std::string& pattern() const { return pattern_; }
  State state() const;

 private:
  mutable std::mutex mutex_;
  std::string pattern_;
  State state_ = State::pattern;
  std::shared_ptr<const HintRegexAutomaton> automaton_;
};

}  // namespace tivask::config
