#include "tivask_config/hints.h"

#include "base/log.h"
#include "tivask_config/value_reader.h"

namespace tivask::config {

Result<HintMouse> read_hint_mouse(const toml::node& value) {
  static const std::vector<Field<HintMouse>> kFields = {
      field("enabled", &HintMouse::enabled, read_bool),
      field("mods", &HintMouse::mods, read_modifiers),
  };
  return read_lenient(value, HintMouse{}, kFields);
}

Result<HintBinding> read_hint_binding(const toml::node& value) {
  static const std::vector<StrictField<HintBinding>> kFields = {
      strict_field("key", &HintBinding::key, read_binding_key_value, true),
      strict_field("mods", &HintBinding::mods, read_modifiers),
      strict_field("mode", &HintBinding::mode, read_binding_mode),
  };
  return read_strict(value, HintBinding{}, kFields, {"struct HintBinding"});
}

Result<HintContent> read_hint_content(const std::vector<std::pair<std::string, const toml::node*>>& rest) {
  HintContent content;
  for (const auto& [key, node] : rest) {
    if (key == "regex") {
      if (is_none_text(*node)) {
        content.regex.reset();
        continue;
      }
      auto pattern = read_text(*node);
      if (pattern)
        content.regex = std::make_shared<LazyRegex>(std::move(*pattern));
      else
        log::error(kDeriveTarget, "Config error: hint's regex: {}", pattern.error().what());
    } else if (key == "hyperlinks") {
      auto flag = read_bool(*node);
      if (flag)
        content.hyperlinks = *flag;
      else
        log::error(kDeriveTarget, "Config error: hint's hyperlinks: {}", flag.error().what());
    } else if (key != "action" && key != "command") {
      log::warn(kDeriveTarget, "Unrecognized hint field: {}", key);
    }
  }
  if (!content.regex && !content.hyperlinks)
    return fail(read_error("Config error: At least one of the hint's regex or hint's hyperlinks must be set"));
  return content;
}

Result<Hint> read_hint(const toml::node& value) {
  const auto* table = value.as_table();
  if (table == nullptr) return fail(invalid_type(value, "struct Hint"));
  Hint hint;
  std::vector<std::pair<std::string, const toml::node*>> rest;
  for (const auto& [key, node] : *table) {
    std::string_view name = key.str();
    Status read;
    if (name == "post_processing") {
      auto flag = read_bool(node);
      if (flag) hint.post_processing = *flag; else read = fail(flag.error());
    } else if (name == "persist") {
      auto flag = read_bool(node);
      if (flag) hint.persist = *flag; else read = fail(flag.error());
    } else if (name == "mouse") {
      auto mouse = read_hint_mouse(node);
      if (mouse) hint.mouse = *mouse; else read = fail(mouse.error());
    } else if (name == "binding") {
      auto binding = read_hint_binding(node);
      if (binding) hint.binding = *binding; else read = fail(binding.error());
    } else {
      rest.emplace_back(std::string(name), &node);
    }
    if (!read) return fail(read.error());
  }
  auto content = read_hint_content(rest);
  if (!content) return fail(content.error());
  hint.content = std::move(*content);
  auto action = std::find_if(rest.begin(), rest.end(), [](const auto& e) { return e.first == "action" || e.first == "command"; });
  if (action == rest.end()) return fail(read_error("data did not match any variant of untagged enum HintAction"));
  if (action->first == "action") {
    auto builtin = read_setting_enum<HintBuiltinAction>(*action->second);
    if (!builtin) return fail(builtin.error());
    hint.action.value = *builtin;
  } else {
    auto program = read_program(*action->second);
    if (!program) return fail(program.error());
    hint.action.value = std::move(*program);
  }
  return hint;
}

Result<std::vector<Hint>> read_hint_list(const toml::node& value) { return read_list(value, read_hint); }

}  // namespace tivask::config
