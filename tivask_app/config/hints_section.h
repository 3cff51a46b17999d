#pragma once
// The `hints` section of the engine configuration: the label alphabet and the
// hints that pick out text (a regular expression or OSC 8 hyperlinks) and act
// on the match. Each hint is held through a shared handle.

#include <toml++/toml.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/error.h"
#include "tivask_app/config/binding_mode.h"
#include "tivask_app/config/bound_key.h"
#include "tivask_app/config/lazy_regex.h"
#include "tivask_app/config/modifiers.h"
#include "tivask_config/program.h"
#include "tivask_config/setting_enums.h"

namespace tivask::config {

struct HintMouse {
  bool enabled = false;
  ModifierSet mods;
  bool operator==(const HintMouse&) const = default;
};

struct HintBinding {
  BoundKey key;
  ModifierSet mods;
  ModeWrapper mode;
  bool operator==(const HintBinding& other) const;
};

using HintActionKind = std::variant<HintBuiltinAction, Program>;

struct HintRecord {
  std::shared_ptr<LazyRegex> regex;  // shared by every copy of the hint
  bool hyperlinks = false;
  HintActionKind action = HintBuiltinAction::Copy;
  bool post_processing = false;
  bool persist = false;
  std::optional<HintMouse> mouse;
  std::optional<HintBinding> binding;
  // Member by member; regular expressions compare by their pattern.
  bool operator==(const HintRecord& other) const;
};

using Hint = std::shared_ptr<const HintRecord>;

inline constexpr std::string_view kDefaultHintAlphabet = "jfkdls;ahgurieowpq";

struct HintsSection {
  std::string alphabet = std::string(kDefaultHintAlphabet);
  std::vector<Hint> enabled;
  bool operator==(const HintsSection& other) const;
};

// The pattern of the default link hint: remote prompt paths, quoted paths,
// Markdown links, URLs, drive and share paths, home-relative paths.
const std::string& default_link_pattern();
// The one default hint: links and hyperlinks opened with the desktop opener,
// by mouse or Control+Shift+O.
Hint default_link_hint();
HintsSection default_hints_section();

// One element of `enabled`: the hint and its binding are strict, the mouse
// trigger lenient; a bad regex or hyperlinks value is logged.
Result<Hint> read_hint(const toml::node& value);
// A list of hints; the first hint that fails fails the list.
Result<std::vector<Hint>> read_hint_list(const toml::node& value);
// Fails only when the value is not a table.
Result<HintsSection> read_hints_section(const toml::node& value);

}  // namespace tivask::config
