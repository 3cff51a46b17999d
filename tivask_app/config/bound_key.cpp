#include "tivask_app/config/bound_key.h"

#include <fmt/format.h>

#include "tivask_config/value_reader.h"
#include "tivask_config/unicode_text.h"
#include "tivask_settings/unicode_text.h"

namespace tivask::config {
namespace {

struct Alias {
  std::string_view alias;
  std::string_view name;       // a named key, or empty
  std::string_view character;  // a character key, or empty
  BindingLocation location;
};

constexpr auto any = BindingLocation::any;
constexpr auto standard = BindingLocation::standard;
constexpr auto numpad = BindingLocation::numpad;

constexpr Alias aliases[] = {
    {"Up", "ArrowUp", "", any}, {"Down", "ArrowDown", "", any}, {"Left", "ArrowLeft", "", any},
    {"Right", "ArrowRight", "", any}, {"Back", "Backspace", "", any},
    {"At", "", "@", any}, {"Colon", "", ":", any}, {"Period", "", ".", any}, {"LBracket", "", "[", any},
    {"RBracket", "", "]", any}, {"Semicolon", "", ";", any}, {"Backslash", "", "\\", any},
    {"Enter", "Enter", "", standard}, {"Return", "Enter", "", standard},
    {"Plus", "", "+", standard}, {"Comma", "", ",", standard}, {"Slash", "", "/", standard},
    {"Equals", "", "=", standard}, {"Minus", "", "-", standard}, {"Asterisk", "", "*", standard},
    {"NumpadEnter", "Enter", "", numpad}, {"NumpadAdd", "", "+", numpad}, {"NumpadSubtract", "", "-", numpad},
    {"NumpadMultiply", "", "*", numpad}, {"NumpadDivide", "", "/", numpad}, {"NumpadDecimal", "", ".", numpad},
    {"NumpadComma", "", ",", numpad}, {"NumpadEquals", "", "=", numpad},
};

std::optional<BoundKey> read_alias(std::string_view text) {
  for (const auto& alias : aliases) {
    if (alias.alias != text) continue;
    if (!alias.name.empty()) return named(*read_key_name(alias.name), alias.location);
    return character(std::string(alias.character), alias.location);
  }
  // "Key0".."Key9" and "Numpad0".."Numpad9".
  for (const auto& [prefix, location] : {std::pair{std::string_view("Key"), standard}, {"Numpad", numpad}}) {
    if (text.size() == prefix.size() + 1 && text.starts_with(prefix) && text.back() >= '0' && text.back() <= '9') {
      return character(std::string(1, text.back()), location);
    }
  }
  return std::nullopt;
}

bool locations_compatible(BindingLocation a, BindingLocation b) {
  return a == BindingLocation::any || b == BindingLocation::any || a == b;
}

std::string location_text(BindingLocation location) {
  switch (location) {
    case BindingLocation::standard: return "Standard";
    case BindingLocation::numpad: return "Numpad";
    case BindingLocation::any: return "Any";
  }
  return "Any";
}

}  // namespace

Result<BoundKey> read_scancode_key(std::int64_t value) {
  if (value < 0 || value > 0xFFFFFFFFLL) {
    return fail(Error::invalid_data(fmt::format("Invalid key binding, scancode is too big: {}", value)));
  }
  return scancode_to_physical_key(static_cast<std::uint32_t>(value));
}

Result<BoundKey> read_bound_key(const toml::node& value) {
  if (const auto* integer = value.as_integer()) return read_scancode_key(integer->get());
  const auto text = text_of(value);
  if (!text) return fail(invalid_type(value, "a string"));
  if (settings::count_chars(*text) == 1) return character(full_case_lower(*text));
  if (auto alias = read_alias(*text)) return *alias;
  if (text->starts_with("Dead")) {
    static constexpr std::string_view kinds[] = {"Named", "Character", "Unidentified", "Dead"};
    if (*text == "Dead") return fail(Error::invalid_data("invalid type: unit variant, expected newtype variant"));
    return fail(unknown_variant(*text, one_of(kinds)));
  }
  if (auto name = read_key_name(*text)) return named(*name);
  return fail(unknown_variant(*text, one_of(key_names)));
}

bool bound_keys_equal(const BoundKey& a, const BoundKey& b) {
  if (a.index() != b.index()) return false;
  if (const auto* pa = std::get_if<PhysicalKey>(&a)) return *pa == std::get<PhysicalKey>(b);
  const auto& la = std::get<LogicalBinding>(a);
  const auto& lb = std::get<LogicalBinding>(b);
  return la.key == lb.key && locations_compatible(la.location, lb.location);
}

std::string describe_bound_key(const BoundKey& key) {
  if (const auto* physical = std::get_if<PhysicalKey>(&key)) {
    if (!physical->code.empty()) return physical->code;
    return fmt::format("Unidentified({}, {})", static_cast<int>(physical->native.kind), physical->native.code);
  }
  const auto& logical = std::get<LogicalBinding>(key);
  std::string inner;
  if (const auto* name = std::get_if<KeyName>(&logical.key)) {
    inner = fmt::format("Named({})", name->text());
  } else if (const auto* ch = std::get_if<CharacterKey>(&logical.key)) {
    inner = fmt::format("Character({})", quoted_text(ch->text));
  } else if (const auto* native = std::get_if<NativeKeyCode>(&logical.key)) {
    inner = fmt::format("Unidentified({}, {})", static_cast<int>(native->kind), native->code);
  } else {
    inner = "Dead";
  }
  return fmt::format("{} at {}", inner, location_text(logical.location));
}

}  // namespace tivask::config
