#include "tivask_app/config/hints_section.h"

#include <utf8proc.h>

#include "base/log.h"
#include "tivask_app/config/binding_action.h"
#include "tivask_config/unicode_text.h"
#include "tivask_config/value_reader.h"

namespace tivask::config {
namespace {

// The C0 and C1 control characters, as raw characters for character sets.
const std::string& controls() {
  static const std::string kControls = std::string("\0-\x1F", 3) + "\x7F-" + utf8_encode(0x9F);
  return kControls;
}

std::string build_default_link_pattern() {
  const std::string c = controls();
  const std::string r = "[^" + c + "<>\"\\s`]";
  const std::string url_stops = c + "<>\"\\s{-}\\^\u27E8\u27E9`\uFF0C\u3002\uFF1B\uFF1A\uFF01\uFF1F\u3001";
  const std::string u = "[^" + url_stops + "\\\\]";
  const std::string p = "[^" + url_stops + "*?:]";
  const std::string quoted_start = "(?:[a-z]:[/\\\\]|\\\\\\\\|~[/\\\\])";
  const std::string branches[] = {
      "^[a-z0-9_.-]+@[a-z0-9_.-]+:/" + r + "*[$#]",
      "\"" + quoted_start + "[^" + c + "\"\\r\\n]+\"",
      "'" + quoted_start + "[^" + c + "'\\r\\n]+'",
      "\\[[^" + c + "\\r\\n\\]]+\\]\\((?:[^" + c + "\\r\\n()]|\\([^" + c + "\\r\\n()]*\\))+\\)",
      "(?:ipfs:|ipns:|magnet:|mailto:|gemini://|gopher://|https://|http://|news:|file:|git://|ssh:|ftp://)" + u + "+",
      "(?:\\b[a-z]:[/\\\\]|\\\\\\\\)" + p + "+",
      "~[/\\\\]" + p + "+(?:[/\\\\]" + p + "+)*",
  };
  std::string pattern = "(?:";
  for (std::size_t i = 0; i < std::size(branches); ++i) pattern += (i ? "|" : "") + branches[i];
  return pattern + ")";
}

Result<HintMouse> read_hint_mouse(const toml::node& value) {
  static const std::vector<Field<HintMouse>> kFields = {
      field("enabled", &HintMouse::enabled, read_bool),
      field("mods", &HintMouse::mods, read_mods),
  };
  return read_lenient(value, HintMouse{}, kFields);
}

Result<HintBinding> read_hint_binding(const toml::node& value) {
  static const std::vector<StrictField<HintBinding>> kFields = {
      strict_field("key", &HintBinding::key, read_bound_key, true),
      strict_field("mods", &HintBinding::mods, read_mods),
      strict_field("mode", &HintBinding::mode, read_binding_mode),
  };
  return read_strict(value, HintBinding{}, kFields, StrictShape{"struct KeyBinding", true, false, false});
}

Result<HintActionKind> read_hint_action(std::string_view key, const toml::node& value) {
  if (key == "command") {
    auto program = read_program(value);
    if (!program) return fail(program.error());
    return HintActionKind(std::move(*program));
  }
  static constexpr std::string_view kNames[] = {"Copy", "Paste", "Select", "MoveViModeCursor"};
  static constexpr std::string_view kLower[] = {"copy", "paste", "select", "movevimodecursor"};
  auto text = read_string(value);
  if (!text) return fail(text.error());
  std::string lowered = full_case_lower(*text);
  for (std::size_t i = 0; i < std::size(kLower); ++i)
    if (lowered == kLower[i]) return HintActionKind(static_cast<HintBuiltinAction>(i));
  return fail(unknown_variant(*text, kNames));
}

Result<std::string> read_alphabet(const toml::node& value) {
  auto text = read_string(value);
  if (!text) return text;
  std::size_t count = 0;
  for (char32_t c : code_points(*text)) {
    if (utf8proc_charwidth(static_cast<utf8proc_int32_t>(c)) != 1 || c < 0x20 || (c >= 0x7F && c <= 0x9F))
      return fail(read_error("characters must be of width 1"));
    ++count;
  }
  if (count < 2) return fail(read_error("must include at last 2 characters"));
  return text;
}

}  // namespace

bool HintBinding::operator==(const HintBinding& other) const {
  return bound_keys_equal(key, other.key) && mods == other.mods && mode == other.mode;
}

bool HintRecord::operator==(const HintRecord& other) const {
  const bool same_regex = (regex == nullptr || other.regex == nullptr)
                              ? regex == other.regex
                              : regex->pattern() == other.regex->pattern();
  return same_regex && hyperlinks == other.hyperlinks && action == other.action &&
         post_processing == other.post_processing && persist == other.persist && mouse == other.mouse &&
         binding == other.binding;
}

bool operator==(const HintAction& a, const HintAction& b) {
  if (a.hint == nullptr || b.hint == nullptr) return a.hint == b.hint;
  return *a.hint == *b.hint;
}

bool HintsSection::operator==(const HintsSection& other) const {
  if (alphabet != other.alphabet || enabled.size() != other.enabled.size()) return false;
  for (std::size_t i = 0; i < enabled.size(); ++i)
    if (!(*enabled[i] == *other.enabled[i])) return false;
  return true;
}

const std::string& default_link_pattern() {
  static const std::string kPattern = build_default_link_pattern();
  return kPattern;
}

Hint default_link_hint() {
  auto hint = std::make_shared<HintRecord>();
  hint->regex = std::make_shared<LazyRegex>(default_link_pattern());
  hint->hyperlinks = true;
  // The match is handed to the desktop opener as one argument, never through a shell.
  hint->action = Program::with("xdg-open", {});
  hint->post_processing = true;
  hint->mouse = HintMouse{true, no_mods};
  hint->binding = HintBinding{character("o", BindingLocation::standard), mods_control_shift, {}};
  return hint;
}

HintsSection default_hints_section() { return HintsSection{std::string(kDefaultHintAlphabet), {default_link_hint()}}; }

Result<Hint> read_hint(const toml::node& value) {
  const auto* table = value.as_table();
  if (table == nullptr) return fail(invalid_type(value, "a mapping"));
  auto hint = std::make_shared<HintRecord>();
  std::vector<std::pair<std::string_view, const toml::node*>> aside;
  for (const auto& [key, node] : *table) {
    std::string_view name = key.str();
    if (name == "post_processing" || name == "persist") {
      auto flag = read_bool(node);
      if (!flag) return fail(flag.error());
      (name == "persist" ? hint->persist : hint->post_processing) = *flag;
    } else if (name == "mouse") {
      auto mouse = read_hint_mouse(node);
      if (!mouse) return fail(mouse.error());
      hint->mouse = *mouse;
    } else if (name == "binding") {
      auto binding = read_hint_binding(node);
      if (!binding) return fail(binding.error());
      hint->binding = std::move(*binding);
    } else {
      aside.emplace_back(name, &node);
    }
  }
  for (const auto& [name, node] : aside) {
    if (name == "regex") {
      if (auto text = read_string(*node)) {
        hint->regex = std::make_shared<LazyRegex>(std::move(*text));
      } else {
        log::error(kDeriveTarget, "Config error: hint's regex: {}", text.error().what());
      }
    } else if (name == "hyperlinks") {
      if (auto flag = read_bool(*node)) {
        hint->hyperlinks = *flag;
      } else {
        log::error(kDeriveTarget, "Config error: hint's hyperlinks: {}", flag.error().what());
      }
    } else if (name != "action" && name != "command") {
      log::warn(kDeriveTarget, "Unrecognized hint field: {}", name);
    }
  }
  if (hint->regex == nullptr && !hint->hyperlinks)
    return fail(read_error("Config error: At least one of the hint's regex or hint's hyperlinks must be set"));
  bool has_action = false;
  for (const auto& [name, node] : aside) {
    if (name != "action" && name != "command") continue;
    auto action = read_hint_action(name, *node);
    if (!action) return fail(action.error());
    hint->action = std::move(*action);
    has_action = true;
    break;
  }
  if (!has_action) return fail(read_error("no variant of enum HintAction found in flattened data"));
  return Hint(std::move(hint));
}

Result<std::vector<Hint>> read_hint_list(const toml::node& value) { return read_list(value, read_hint); }

Result<HintsSection> read_hints_section(const toml::node& value) {
  static const std::vector<Field<HintsSection>> kFields = {
      field("alphabet", &HintsSection::alphabet, read_alphabet),
      field("enabled", &HintsSection::enabled, read_hint_list),
  };
  return read_lenient(value, default_hints_section(), kFields);
}

}  // namespace tivask::config
