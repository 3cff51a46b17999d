#include "tivask_config/binding_values.h"

#include <fmt/format.h>

#include "tivask_config/value_reader.h"

namespace tivask::config {

namespace {

// Calls `segment` with every "|"-separated segment, trimmed and lower-cased.
template <class Segment>
Status for_each_segment(const std::string& text, Segment&& segment) {
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find('|', start);
    std::string part = unicode_lower(trim_unicode(std::string_view(text).substr(start, end - start)));
    if (auto ok = segment(part); !ok) return ok;
    if (end == std::string::npos) return {};
    start = end + 1;
  }
}

}  // namespace

Result<ModifiersState> read_modifiers(const toml::node& value) {
  auto text = read_string(value);
  if (!text) return fail(text.error());
  ModifiersState out;
  auto ok = for_each_segment(*text, [&](const std::string& segment) -> Status {
    if (segment == "shift") out.bits |= kShift;
    else if (segment == "control") out.bits |= kControl;
    else if (segment == "alt" || segment == "option") out.bits |= kAlt;
    else if (segment == "super" || segment == "command") out.bits |= kSuper;
    else if (segment != "none") return fail(read_error(fmt::format("unknown modifier {:?}", segment)));
    return {};
  });
  if (!ok) return fail(ok.error());
  return out;
}

Result<ModeWrapper> read_binding_mode(const toml::node& value) {
  auto text = read_string(value);
  if (!text) return fail(text.error());
  ModeWrapper out;
  auto ok = for_each_segment(*text, [&](const std::string& segment) -> Status {
    std::string_view word = segment;
    bool negated = word.starts_with('~');
    if (negated) word.remove_prefix(1);
    std::uint8_t bit = 0;
    if (word == "appcursor") bit = kAppCursor;
    else if (word == "appkeypad") bit = kAppKeypad;
    else if (word == "alt") bit = kAltScreen;
    else if (word == "vi") bit = kVi;
    else if (word == "search") bit = kSearch;
    else return fail(read_error(fmt::format("unknown mode {:?}", segment)));
    (negated ? out.not_mode : out.mode) |= bit;
    return {};
  });
  if (!ok) return fail(ok.error());
  return out;
}

Result<BindingKeyValue> read_binding_key_value(const toml::node& value) {
  if (value.is_integer()) {
    auto code = read_integer<std::uint32_t>(value);
    if (!code) return fail(code.error());
    return BindingKeyValue{*code};
  }
  if (const auto* s = value.as_string()) return BindingKeyValue{s->get()};
  return fail(invalid_type(value, "a key name or scan code"));
}

}  // namespace tivask::config
