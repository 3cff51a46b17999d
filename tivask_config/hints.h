#pragma once
// One hint of the engine configuration: content (regex and/or hyperlinks), an
// action, and optional mouse and keyboard triggers. The hint and its binding
// are strict; the mouse trigger is lenient.

#include <toml++/toml.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "base/error.h"
#include "tivask_config/binding_values.h"
#include "tivask_config/program.h"
#include "tivask_config/setting_enums.h"

namespace tivask::config {

// The hint's pattern, compiled on first use by the code that searches with
// it. Copies of a hint share one holder and so see its state change.
class LazyRegex {
 public:
  enum class State { Pattern, Compiled, Uncompilable };

  explicit LazyRegex(std::string pattern) : pattern_(std::move(pattern)) {}
  const std::string& pattern() const { return pattern_; }
  State state() const {
    std::lock_guard lock(mutex_);
    return state_;
  }
  // The searcher's compiled automata, kept type-erased here.
  std::shared_ptr<const void> compiled() const {
    std::lock_guard lock(mutex_);
    return compiled_;
  }
  void set_compiled(std::shared_ptr<const void> automata) {
    std::lock_guard lock(mutex_);
    compiled_ = std::move(automata);
    state_ = State::Compiled;
  }
  void set_uncompilable() {
    std::lock_guard lock(mutex_);
    compiled_.reset();
    state_ = State::Uncompilable;
  }

 private:
  const std::string pattern_;
  mutable std::mutex mutex_;
  State state_ = State::Pattern;
  std::shared_ptr<const void> compiled_;
};

struct HintContent {
  std::shared_ptr<LazyRegex> regex;
  bool hyperlinks = false;
};

struct HintAction {
  std::variant<HintBuiltinAction, Program> value;
};

struct HintMouse {
  bool enabled = false;
  ModifiersState mods;
  bool operator==(const HintMouse&) const = default;
};

struct HintBinding {
  BindingKeyValue key;
  ModifiersState mods;
  ModeWrapper mode;
  bool operator==(const HintBinding&) const = default;
};

struct Hint {
  HintContent content;
  HintAction action;
  bool post_processing = false;
  bool persist = false;
  std::optional<HintMouse> mouse;
  std::optional<HintBinding> binding;
};

Result<Hint> read_hint(const toml::node& value);
// A list of hints; the first hint that fails fails the list.
Result<std::vector<Hint>> read_hint_list(const toml::node& value);
Result<HintBinding> read_hint_binding(const toml::node& value);
Result<HintMouse> read_hint_mouse(const toml::node& value);

// The content from the hint table's keys the hint itself does not use.
// Bad values and unknown keys are logged; neither regex nor hyperlinks fails.
Result<HintContent> read_hint_content(const std::vector<std::pair<std::string, const toml::node*>>& rest);

}  // namespace tivask::config
